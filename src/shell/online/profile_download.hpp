// What comes down from the server when the menu starts. The upload is SceneFader's.
#pragma once

#include "platform/drawing/sprite.hpp"
#include "platform/scene/schema.hpp"
#include "shell/online/profile_record.hpp"

namespace razmgah {

class Image;
class Text;

// Writes the account's profile into the save. It belongs to a scene, not to a panel: a download at any other moment
// than the scene's start or a login would take back what was earned since the last upload.
class getuserinfo : public Component {
public:
    static void describe(Schema<getuserinfo>& schema);

    void start() override;

    // The download that follows the scene's first upload.
    TimedRoutine ersal();
    void onlogin();
    // Applies one reply, up to its first field that holds no value of its key.
    void splitData(const std::string& data);

    // Nothing for a number that is not in the list.
    const Sprite* banner_picture(int number) const;
    const std::string* title_text(int number) const;

    std::string url = "/Getinfohero.php";
    std::vector<Sprite> pictures1;                            // by banner; left empty, all of the game's
    std::vector<std::string> nick1;                           // by title; likewise
    Ref<Image> userProfile1;                                  // shows the banner that the server holds
    Ref<Text> userProfile2;                                   // and the title
    std::vector<std::string> info;                            // the fields of the last reply
    std::array<std::string, ProfileRecord::size> downloaded;  // the texts last applied, each named as its key

private:
    // `before` is the profile that the reply may overwrite. A login has none: there the account's values always win.
    TimedRoutine download(std::optional<ProfileRecord> before);
    void apply(const std::string& data, const ProfileRecord& before);
    void show_honours(const ProfileRecord& record);
};

// Writes the server's data page to the debug log.
class GetData : public Component {
public:
    static void describe(Schema<GetData>& schema);

    void start() override { getdata(); }

    TimedRoutine getdata();

    std::string url = "/getData.php";
};

}  // namespace razmgah
