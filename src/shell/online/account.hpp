// The login and sign-up forms, and what switches the menu by who is signed in.
#pragma once

#include "platform/scene/schema.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Text;
class TextField;

// Holds both forms; the names that start with S or s are the sign-up's.
class Login_check : public Component {
public:
    static void describe(Schema<Login_check>& schema);

    void login_btn();
    void signup_btn();
    // Logs in with what the sign-up form holds now.
    void Onsignup_login();
    // The profile stays in the save.
    void LogOut();
    void clearmsg();

    TimedRoutine login();
    TimedRoutine signup();

    Ref<TextField> userInput, passInput;
    Ref<TextField> SuserInput, SpassInput, SpassInput2, SemailInput, SemailInput2;  // the second is the repetition
    Ref<Text> message, smessage;
    Ref<SceneObject> logininfo;  // shown after a login
    WiredEvent on_refusal;

    // What the fields held at the last press of a button; the passwords only until they are sent or refused.
    std::string username, password;
    std::string Susername, Spassword, Spassword2, Semail, Semail2;

    std::string url = "/login.php";
    std::string Surl = "/signuphero.php";

private:
    void log_in_from(const TextField* name_field, TextField* password_field);
    void forget_sign_up_passwords();
    std::string_view sign_up_fault() const;
    void refuse(Text* line, std::string_view reason);
};

// Shows the player's name. It switches to the signed-in look, and never back.
class checkforlogin : public Component {
public:
    static void describe(Schema<checkforlogin>& schema);

    void update() override;

    Ref<Text> playername;
    Ref<SceneObject> start_look;  // "start" in content: hidden once somebody is signed in
    Ref<SceneObject> onhesab;     // shown from then on
};

// Shows one of two objects, by whether anybody is signed in.
class showifnotsign : public Component {
public:
    static void describe(Schema<showifnotsign>& schema);

    void update() override;

    Ref<SceneObject> a;  // shown while nobody is signed in
    Ref<SceneObject> b;  // shown while somebody is
};

// Lets a screen say beforehand that this installation has no server.
class ServerNotice : public Component {
public:
    static void describe(Schema<ServerNotice>& schema);

    void start() override;

    Ref<SceneObject> without_server, with_server;
};

}  // namespace razmgah
