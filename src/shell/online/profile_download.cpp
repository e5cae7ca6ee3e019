/*
 * Brings the account's profile from the server into the save without undoing what the player does
 * meanwhile. At scene start, ersal either goes straight to onlogin, if a login still awaits its
 * profile, or notes the save's values and waits for SceneFader's first upload. Both ways lead to
 * download, which drops a reply that no longer fits the session, and then to apply, which parses,
 * checks and writes it. The save is the shared state: its user name and profile_awaited flag
 * decide whether a reply still counts.
 */
#include "shell/online/profile_download.hpp"

#include "heroes/hero_profiles.hpp"
#include "platform/core/log.hpp"
#include "platform/drawing/art.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "platform/text/utf8.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "rewards/catalogue.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/online/session.hpp"
#include "shell/scene_change.hpp"

namespace razmgah {
namespace {

// The pointer leads into the list itself, so it holds only until the list changes. Negative
// numbers and those past the end give null.
template <class T>
const T* entry_if_any(const std::vector<T>& list, int number) {
    return number >= 0 && number < std::ssize(list) ? &list[std::size_t(number)] : nullptr;
}

// The server's way of saying that it holds nothing yet: a player level of 0.
bool is_empty_profile(const std::vector<std::string>& fields) {
    return fields.size() > 1 && fields[1] == "0";
}

}  // namespace

void getuserinfo::describe(Schema<getuserinfo>& schema) {
    schema.field("url", &getuserinfo::url);
    schema.field("pictures1", &getuserinfo::pictures1);
    schema.field("nick1", &getuserinfo::nick1);
    schema.field("userProfile1", &getuserinfo::userProfile1);
    schema.field("userProfile2", &getuserinfo::userProfile2);
    schema.field("info", &getuserinfo::info);
    for (std::size_t i = 0; i < ProfileRecord::size; ++i) {
        // The lambda copies i, because a reference to the loop counter would dangle once describe
        // returns.
        schema.field_at<std::string>(ProfileRecord::field_name(i),
                                     [i](getuserinfo& self) { return &self.downloaded[i]; });
    }
    schema.operation("ersal", &getuserinfo::ersal);
    schema.operation("onlogin", &getuserinfo::onlogin);
    schema.operation("splitData", &getuserinfo::splitData);
}

void getuserinfo::start() {
    // Both lists must be filled before ersal, since apply cuts a profile at a banner or title
    // number that they do not contain.
    if (pictures1.empty()) {
        for (int i = 0; i < banner_count; ++i) pictures1.push_back(engine().art().find(banner_sprite(i)));
    }
    if (nick1.empty()) nick1.assign(std::begin(title_names), std::end(title_names));
    // The saved banner and title are shown first, and stay if no usable reply comes.
    show_honours(ProfileRecord::in(save()));
    ersal();
}

TimedRoutine getuserinfo::ersal() {
    if (save().get(keys::profile_awaited)) {
        onlogin();
        co_return;
    }
    // Until the device's progress is up, the server's copy is older than the save.
    const ProfileRecord before = ProfileRecord::in(save());
    // The account is noted before the wait. If another user is in the save when the upload ends,
    // the snapshot belongs to the wrong account and nothing is downloaded.
    const std::string user = save().get(keys::user);
    const Ref<SceneFader> fader = scene().find<SceneFader>();
    while (fader && fader->first_upload == SceneFader::Upload::due) co_await next_frame();
    // After a failed upload the server still holds the older progress, so the download is left
    // out.
    const bool upload_failed = fader && fader->first_upload == SceneFader::Upload::failed;
    if (!upload_failed && save().get(keys::user) == user) download(before);
}

void getuserinfo::onlogin() {
    download(std::nullopt);
}

TimedRoutine getuserinfo::download(std::optional<ProfileRecord> before) {
    const std::string user = save().get(keys::user);
    const WebForm form{{"username", user}};
    const WebReply reply = co_await engine().web().post(url, form);
    log_debug("0000");
    // The name alone does not tell: the player may have been in another account meanwhile, and be back.
    const bool logged_in_since = before && save().get(keys::profile_awaited);
    if (!reply.ok() || save().get(keys::user) != user || logged_in_since) co_return;
    // With a snapshot, a value changed during the request is kept: coins at 100 before and 120 now
    // stay 120. After a login the comparison record is read from the save at this moment, so each
    // value matches it and the account's values replace them.
    apply(reply.text, before ? *before : ProfileRecord::in(save()));
}

void getuserinfo::splitData(const std::string& data) {
    apply(data, ProfileRecord::in(save()));
}

void getuserinfo::apply(const std::string& data, const ProfileRecord& before) {
    const auto fields = split(data, ';');
    info = {fields.begin(), fields.end()};
    // A reply turned away here leaves profile_awaited set, so a pending login is tried again by
    // the next ersal. An empty profile does clear the flag, although it writes nothing.
    if (!is_signed_in(save()) || info.size() < 2) return;

    if (!is_empty_profile(info)) {
        ProfileRecord record = ProfileRecord::parse(info);
        // The scene may have fewer pictures or titles than there are numbers.
        if (record.has(keys::banner) && !banner_picture(record.number(keys::banner))) record.cut_at(keys::banner);
        if (record.has(keys::title) && !title_text(record.number(keys::title))) record.cut_at(keys::title);
        if (!record.has(0)) return;
        // parse never counts more fields than info has, so the copy stays in range. Entries past
        // record.sent keep their earlier texts.
        std::copy_n(info.begin(), record.sent, downloaded.begin());
        record.write_to(save(), before);
        // The server's banner and title are shown from the record, because write_to does not put
        // them into the save.
        show_honours(record);
    }
    if (save().get(keys::profile_awaited)) save().set(keys::profile_awaited, false);
}

void getuserinfo::show_honours(const ProfileRecord& record) {
    // A number that was not sent reads as 0, which is a valid banner, so has must be asked first.
    const Sprite* picture = record.has(keys::banner) ? banner_picture(record.number(keys::banner)) : nullptr;
    const std::string* title = record.has(keys::title) ? title_text(record.number(keys::title)) : nullptr;
    if (userProfile1 && picture) userProfile1->sprite = *picture;
    if (userProfile2 && title) userProfile2->set_text(*title);
}

const Sprite* getuserinfo::banner_picture(int number) const {
    return entry_if_any(pictures1, number);
}

const std::string* getuserinfo::title_text(int number) const {
    return entry_if_any(nick1, number);
}

void GetData::describe(Schema<GetData>& schema) {
    schema.field("url", &GetData::url);
    schema.operation("getdata", &GetData::getdata);
}

TimedRoutine GetData::getdata() {
    const WebReply reply = co_await engine().web().get(url);
    // Control characters would be obeyed by a terminal.
    log_debug("{}", utf8::printable(reply.text));
}

}  // namespace razmgah
