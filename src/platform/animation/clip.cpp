/*
 * Parses clips from YAML nodes and samples them at a given time. Each animated number has its own
 * Spline: keys are added in any order, finish() then prepares the curve, and sample() reads it.
 * Bone poses are split into one spline per bone and channel, while other tracks keep their path
 * and target as text nodes until they are bound.
 */
#include "platform/animation/clip.hpp"

namespace razmgah {
namespace {

bool is_flag_text(const Node& value) {
    return value.is_text() && (value.text() == "true" || value.text() == "false");
}

std::vector<float> numbers_of(const Node& value) {
    // The number of values sets the number of splines: two for a pair, one for a number or flag,
    // four for a colour.
    if (value.is_list()) return {value.vec2().x, value.vec2().y};
    if (is_flag_text(value)) return {value.flag() ? 1.0F : 0.0F};
    if (!value.text().starts_with('#')) return {value.number()};
    const Color color = value.color();
    return {color.r, color.g, color.b, color.a};
}

Spline& bone_spline(Clip& clip, std::size_t bone, Channel channel) {
    for (Clip::BoneTrack& track : clip.bones) {
        if (track.bone == bone && track.channel == channel) return track.spline;
    }
    return clip.bones.emplace_back(Clip::BoneTrack{bone, channel, {}}).spline;
}

// A pose maps bones to an angle or to several channels; a list of poses lays each over the one before.
void add_pose(Clip& clip, float time, const Node& pose) {
    if (pose.is_list()) {
        // Later layers overwrite through set_key(): if the first sets a bone to 10 and the second
        // to 20 at the same time, 20 stays, and bones that the second leaves out keep the first
        // one's values.
        for (const Node& layer : pose.items()) add_pose(clip, time, layer);
        return;
    }
    for (const auto& [name, value] : pose.entries()) {
        const std::size_t bone = clip.skeleton->bone_index(name);
        if (value.is_text()) {
            bone_spline(clip, bone, Channel::angle).set_key(time, value.number());
            continue;
        }
        for (const auto& [channel, number] : value.entries()) {
            // The index of the chosen name becomes the Channel, so this list must follow the order
            // of the enum.
            const auto chosen = Channel(channel.choice("channel", {"angle", "x", "y", "scale_x", "scale_y"}));
            bone_spline(clip, bone, chosen).set_key(time, number.number());
        }
    }
}

}  // namespace

void Spline::set_key(float time, float value) {
    // Keeps the keys sorted by time with no time twice, which the search in sample() and the
    // divisions in finish() depend on.
    auto slot = std::ranges::lower_bound(keys_, time, {}, &Key::time);
    if (slot == keys_.end() || slot->time != time) slot = keys_.insert(slot, {time, 0, 0});
    slot->value = value;
}

void Spline::finish(Ease ease, float loop_length) {
    ease_ = ease;
    if (loop_length > 0) {
        // Copies of the neighbouring laps' keys make the seam as smooth as the rest.
        const std::vector<Key> lap = keys_;
        // Walks a copy, as set_key() inserts into keys_. With a lap of 2 and keys at 0.5 and 1.5,
        // copies land at -1.5, -0.5, 2.5 and 3.5. The comparisons keep copies out of the lap
        // itself, so keys written at both 0 and 2 are not overwritten.
        for (const Key& key : lap) {
            if (key.time - loop_length < lap.front().time) set_key(key.time - loop_length, key.value);
            if (key.time + loop_length > lap.back().time) set_key(key.time + loop_length, key.value);
        }
    }
    for (std::size_t i = 1; i + 1 < keys_.size(); ++i) {
        const float before = (keys_[i].value - keys_[i - 1].value) / (keys_[i].time - keys_[i - 1].time);
        const float after = (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
        // The harmonic mean of both sides' slopes: 1 and 3 give 1.5. At a peak, a dip or a flat
        // stretch it is 0, so the curve does not swing past the key. The first and last key keep a
        // slope of 0.
        keys_[i].slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

float Spline::sample(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    // Before the first key its value holds, and after the last key the last one's. There must be
    // at least one key.
    if (next == keys_.begin()) return keys_.front().value;
    const Key& from = *(next - 1);
    if (next == keys_.end() || ease_ == Ease::step) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (ease_ == Ease::linear) return mix(from.value, next->value, t);
    // A cubic Hermite curve: the eased mix plus a part for the slopes, which is 0 at both keys so
    // that their values are met exactly. With a span of 1, slopes of 1.5 and 0 add 0.1875 at the
    // middle.
    return mix(from.value, next->value, smooth_step(t)) + span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

std::vector<Track> Track::parse_all(const Node& tracks, Ease ease, float loop_length) {
    std::vector<Track> parsed;
    for (const auto& [address, keys] : tracks.entries()) {
        const auto parts = split(address.text(), ':');
        Track& track = parsed.emplace_back();
        // "door:rotation" has the path "door" and the target "rotation"; a plain "rotation" gets
        // the path ".".
        track.path = address.with_text(parts.size() > 1 ? std::string(parts.front()) : ".");
        track.target = address.with_text(std::string(parts.back()));
        // BoundTrack::apply() and Spline::sample() both count on at least one spline with a key.
        if (keys.entries().empty()) address.fail("a track needs keys");
        for (const auto& [time, value] : keys.entries()) {
            const std::vector<float> numbers = numbers_of(value);
            if (track.splines.empty()) track.splines.resize(numbers.size());
            if (track.splines.size() != numbers.size()) value.fail("the keys of a track must all be of one kind");
            for (std::size_t i = 0; i < numbers.size(); ++i) track.splines[i].set_key(time.number(), numbers[i]);
            track.is_flag = is_flag_text(value);
        }
        // Flags have to step, since a blended value such as 0.3 is not 0 and would count as on.
        for (Spline& spline : track.splines) spline.finish(track.is_flag ? Ease::step : ease, loop_length);
    }
    return parsed;
}

std::vector<ClipEvent> ClipEvent::parse_all(const Node& events) {
    std::vector<ClipEvent> parsed;
    for (const auto& [time, actions] : events.entries()) parsed.push_back({time.number(), actions});
    return parsed;
}

Clip Clip::parse(const Node& node, const Skeleton* skeleton) {
    node.allow_keys({"length", "loop", "ease", "poses", "tracks", "events"});
    Clip clip;
    clip.length = node.required("length").number();
    // Animator::advance() divides by the length when a clip loops, so 0 must not get through.
    if (clip.length <= 0) node["length"].fail("a clip must be longer than 0");
    clip.loop = node["loop"] && node["loop"].flag();
    if (node["ease"]) clip.ease = Ease(node["ease"].choice("ease", {"smooth", "linear", "step"}));

    if (node["poses"]) {
        if (!skeleton) node["poses"].fail("poses need a \"skeleton\"");
        clip.skeleton = skeleton;
        for (const auto& [time, pose] : node["poses"].entries()) add_pose(clip, time.number(), pose);
        // Only now are all keys known, as the keys of one channel may come from many poses.
        for (BoneTrack& track : clip.bones) track.spline.finish(clip.ease, clip.loop_length());
    }
    clip.tracks = Track::parse_all(node["tracks"], clip.ease, clip.loop_length());
    clip.events = ClipEvent::parse_all(node["events"]);
    return clip;
}

void Clip::pose_at(float time, Pose& pose) const {
    // Writes only the channels that have a track; the others keep what the caller put into the
    // pose.
    for (const BoneTrack& track : bones) pose[track.bone][std::size_t(track.channel)] = track.spline.sample(time);
}

}  // namespace razmgah
