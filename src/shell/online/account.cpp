/*
 * Logs the player in and out, creates accounts through a web server and switches menu objects to
 * match. A button press copies the form into members and checks it, then a coroutine posts it and
 * acts on the reply. A successful sign-up goes on into the ordinary login with the same form. Who
 * is signed in is kept in the save, which the account panels read again on each update, so login
 * code need not tell them. The password members are emptied before the wait for a reply begins.
 */
#include "shell/online/account.hpp"

#include <utility>

#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "platform/text/utf8.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/text_field.hpp"
#include "shell/online/profile_download.hpp"
#include "shell/online/session.hpp"

namespace razmgah {
namespace {

constexpr Color error_red = Color::hex(0xAB4E51);
constexpr Color success_green = Color::hex(0x70C668);

// Login succeeds only when the whole reply equals this text, so even an added line break would
// count as a refusal.
constexpr std::string_view login_accepted = "success";
// Serves both as the reply expected from the server and as the message shown. Rewording it here
// alone would make successful sign-ups look refused.
constexpr std::string_view account_created = "حساب کاربری با موفقیت ساخته شد";

constexpr std::size_t shortest_name = 4;
constexpr std::size_t shortest_password = 4;
constexpr std::size_t shortest_email = 5;
constexpr std::size_t longest_message = 200;  // a whole error page would take many frames to lay out

// A field that is not bound reads as blank, so the checks for empty input refuse it like one left
// unfilled.
std::string typed_in(const TextField* field) {
    return field ? field->text : "";
}

// In UTF-16 units, in which an emoji counts twice.
std::size_t typed_length(std::string_view text) {
    // Characters above U+FFFF take two units in UTF-16. A name of two such emoji therefore counts
    // 4 and is long enough, while the three letters of "علی" count 3 and are too few.
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = utf8::next(text, offset)) {
        units += utf8::decode(text, offset).character > 0xFFFF ? 2 : 1;
    }
    return units;
}

// Server replies are shown through here, so the text may be of any length and is cut before
// layout.
void say(Text* line, std::string_view text, Color color) {
    if (!line) return;
    line->set_text(utf8::first(text, longest_message));
    line->color = color;
}

// A bad status and an overlong reply share one message, since in both the server did answer.
// Failures not named here are reported as having no connection.
std::string_view description_of(WebReply::Failure failure) {
    switch (failure) {
        case WebReply::Failure::certificate: return "گواهی سرور معتبر نیست";
        case WebReply::Failure::status:
        case WebReply::Failure::too_long: return "سرور پاسخ درستی نداد";
        default: return "به سرور وصل نیستی";
    }
}

}  // namespace

void Login_check::describe(Schema<Login_check>& schema) {
    schema.field("userInput", &Login_check::userInput);
    schema.field("passInput", &Login_check::passInput);
    schema.field("SuserInput", &Login_check::SuserInput);
    schema.field("SpassInput", &Login_check::SpassInput);
    schema.field("SpassInput2", &Login_check::SpassInput2);
    schema.field("SemailInput", &Login_check::SemailInput);
    schema.field("SemailInput2", &Login_check::SemailInput2);
    schema.field("message", &Login_check::message);
    schema.field("smessage", &Login_check::smessage);
    schema.field("logininfo", &Login_check::logininfo);
    schema.field("on_refusal", &Login_check::on_refusal);
    schema.field("username", &Login_check::username);
    schema.field("password", &Login_check::password);
    schema.field("Susername", &Login_check::Susername);
    schema.field("Spassword", &Login_check::Spassword);
    schema.field("Spassword2", &Login_check::Spassword2);
    schema.field("Semail", &Login_check::Semail);
    schema.field("Semail2", &Login_check::Semail2);
    schema.field("url", &Login_check::url);
    schema.field("Surl", &Login_check::Surl);
    schema.operation("login_btn", &Login_check::login_btn);
    schema.operation("signup_btn", &Login_check::signup_btn);
    schema.operation("Onsignup_login", &Login_check::Onsignup_login);
    schema.operation("LogOut", &Login_check::LogOut);
    schema.operation("clearmsg", &Login_check::clearmsg);
    schema.operation("login", &Login_check::login);
    schema.operation("signup", &Login_check::signup);
}

void Login_check::login_btn() {
    log_in_from(userInput, passInput);
}

void Login_check::Onsignup_login() {
    log_in_from(SuserInput, SpassInput);
}

// Shared by the login form and the sign-up form. Its messages go to `message` in both cases, not
// to `smessage`.
void Login_check::log_in_from(const TextField* name_field, TextField* password_field) {
    username = typed_in(name_field);
    password = typed_in(password_field);
    // Whatever comes of it, the password is typed again for the next try.
    if (password_field) password_field->text.clear();
    if (username.empty() || password.empty()) {
        // With a blank name the password may still have been typed, so the copy is dropped here
        // because `login` won't run to take it.
        password.clear();
        refuse(message, "نام کاربری یا رمز عبور خالی است");
    } else {
        login();
    }
}

TimedRoutine Login_check::login() {
    // Its own copy: another press may change `username` to a name that the server never accepted.
    const std::string name = username;
    // `std::exchange` hands the password to the form and empties the member in one step, before
    // the wait. A second press during the wait fills the member afresh.
    const WebForm form{{"username", name}, {"password", std::exchange(password, {})}};
    const WebReply reply = co_await engine().web().post(url, form);
    if (!reply.ok() || reply.text != login_accepted) {
        // The server's own words come first: a failed reply that carries text shows that text, and
        // only a failed one without any falls back on `description_of`.
        refuse(message, !reply.ok() && reply.text.empty() ? description_of(reply.failure) : reply.text);
        co_return;
    }
    // The name is saved before `onlogin` is called, so code that reads the save from there finds
    // the new account. A scene with no `getuserinfo` still completes the login.
    sign_in(save(), name);
    if (auto* profile = scene().find<getuserinfo>()) profile->onlogin();
    say(message, "وارد شدید", success_green);
    logininfo.activate();
}

// Checks the form before anything is sent, so a plain mistake costs no request. An empty result
// from `sign_up_fault` means that no fault was found.
void Login_check::signup_btn() {
    Susername = typed_in(SuserInput);
    Spassword = typed_in(SpassInput);
    Spassword2 = typed_in(SpassInput2);
    Semail = typed_in(SemailInput);
    Semail2 = typed_in(SemailInput2);
    if (const std::string_view fault = sign_up_fault(); !fault.empty()) {
        // Clears the copies but not the fields, so the player can correct the entry at fault
        // without typing the rest again.
        forget_sign_up_passwords();
        refuse(smessage, fault);
    } else {
        signup();
    }
}

// The sign-up's login reads them again from the form.
void Login_check::forget_sign_up_passwords() {
    Spassword.clear();
    Spassword2.clear();
}

// Reports the first fault found: blanks, then pairs that differ, then lengths. A three-letter name
// with two different emails is told about the emails. The results are views of literals, so they
// stay valid when `signup_btn` clears the passwords before showing them.
std::string_view Login_check::sign_up_fault() const {
    if (Susername.empty() || Spassword.empty() || Spassword2.empty() || Semail.empty() || Semail2.empty()) {
        return "یکی از کادر ها خالی است";
    }
    if (Semail != Semail2) return "ایمیل ها با هم یکی نیست";
    if (Spassword != Spassword2) return "رمز عبور ها با هم یکی نیست";
    if (typed_length(Susername) < shortest_name) return "اسم باید حداقل چهار حرفی باشد";
    if (typed_length(Spassword) < shortest_password) return "رمز باید حداقل چهار حرفی باشد";
    if (typed_length(Semail) < shortest_email) return "ایمیل ورودی کوتاه است";
    return {};
}

TimedRoutine Login_check::signup() {
    // Must be filled before the next line, which empties the passwords it takes.
    const WebForm form{{"username", Susername}, {"password", Spassword}, {"email", Semail}};
    forget_sign_up_passwords();
    const WebReply reply = co_await engine().web().post(Surl, form);
    if (!reply.ok()) {
        // Unlike `login`, a failed request shows the general description here even if the reply
        // carries text.
        refuse(smessage, description_of(reply.failure));
    } else if (reply.text != account_created) {
        refuse(smessage, reply.text);
    } else {
        say(smessage, account_created, success_green);
        // Reads the name and password from the sign-up fields again, then clears the password
        // field. From here on, results appear in `message`.
        Onsignup_login();
    }
}

// `on_refusal` fires even when there is no line to write on, so whatever content ties to it still
// runs.
void Login_check::refuse(Text* line, std::string_view reason) {
    say(line, reason, error_red);
    on_refusal.fire();
}

void Login_check::LogOut() {
    // Writes a marker instead of removing the key. The marker is one letter long, so
    // `shortest_name` stops the sign-up form from creating an account with that name. The rest of
    // the save is not touched here.
    save().set(keys::user, keys::signed_out);
}

void Login_check::clearmsg() {
    show_text(message, "");
    show_text(smessage, "");
}

void checkforlogin::describe(Schema<checkforlogin>& schema) {
    schema.field("playername", &checkforlogin::playername);
    schema.field("start", &checkforlogin::start_look);
    schema.field("onhesab", &checkforlogin::onhesab);
}

// Switches towards the signed-in look and not back, whereas `showifnotsign` sets both of its
// objects on each update and so follows a logout too.
void checkforlogin::update() {
    show_text(playername, save().get(keys::user));
    if (!is_signed_in(save())) return;
    start_look.deactivate();
    onhesab.activate();
}

void showifnotsign::describe(Schema<showifnotsign>& schema) {
    schema.field("a", &showifnotsign::a);
    schema.field("b", &showifnotsign::b);
}

void showifnotsign::update() {
    const bool signed_in = is_signed_in(save());
    a.set_active(!signed_in);
    b.set_active(signed_in);
}

void ServerNotice::describe(Schema<ServerNotice>& schema) {
    schema.field("without_server", &ServerNotice::without_server);
    schema.field("with_server", &ServerNotice::with_server);
}

// Asked once, when the scene object starts, so a later change would not show until the next start.
void ServerNotice::start() {
    const bool has_server = engine().web().has_server();
    without_server.set_active(!has_server);
    with_server.set_active(has_server);
}

}  // namespace razmgah
