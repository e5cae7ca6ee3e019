// The four kinds of leaderboard. The server ranks; a board loads once, when it is created, and only shows.
#pragma once

#include "platform/drawing/sprite.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {

class getuserinfo;
class Text;

class Leaderboard : public Component {
public:
    void start() override;

    // The list, and the player's own rank.
    TimedRoutine getdata();
    TimedRoutine getpersonaldata();
    // Builds the rows from the list's reply, up to the first faulty one.
    void splitPersonalData(const std::string& data);
    // Shows the own rank from its reply.
    void split(const std::string& text);

    std::string url, personalurl;           // of the list and of the own rank
    Ref<getuserinfo> getinfo;               // has the banners and titles
    Template itemObj;                       // a row
    Ref<SceneObject> parent;                // of the rows
    std::vector<std::string> PersonalInfo;  // the list's reply, cut into rows
    Ref<Text> ranktxt;
    std::vector<Sprite> cuppicture;  // for the first three, on the boards that have cups

    // What stands in for the rows: while they load, if they could not be had, and if there are none.
    Ref<SceneObject> loading_look, offline_look, empty_look;

protected:
    enum class Titles { without, with };

    Leaderboard(Titles titles, std::string list_path, std::string rank_path)
        : url(std::move(list_path)), personalurl(std::move(rank_path)), titles_(titles) {}

    template <class T>
    static void describe_board(Schema<T>& schema);

private:
    bool fill_row(const SceneObject& row, std::size_t rank, std::string_view fields_text) const;
    void show_look(const SceneObject* look) const;

    Titles titles_;
};

// The best heroes.
class leaderboard : public Leaderboard {
public:
    static void describe(Schema<leaderboard>& schema);

    leaderboard() : Leaderboard(Titles::with, "/getPlayershero.php", "/getCPlayershero.php") {}
};

// The most kills in one world.
class leaderboard1 : public Leaderboard {
public:
    static void describe(Schema<leaderboard1>& schema);

    leaderboard1() : Leaderboard(Titles::with, "", "") {}

    void start() override;

    std::string world = "w1";  // to "w5"
};

// The most kills in all.
class leaderboard2 : public Leaderboard {
public:
    static void describe(Schema<leaderboard2>& schema);

    leaderboard2() : Leaderboard(Titles::without, "/getkill.php", "/getKPlayers.php") {}
};

// The hall of fame.
class leaderboard3 : public Leaderboard {
public:
    static void describe(Schema<leaderboard3>& schema);

    leaderboard3() : Leaderboard(Titles::without, "/Gethall.php", "/getMPlayers.php") {}
};

}  // namespace razmgah
