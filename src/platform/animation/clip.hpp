// Animation clips: poses of a skeleton, tracks on objects and fields, and events, all over time.
#pragma once

#include "platform/animation/skeleton.hpp"

namespace razmgah {

// Smooth curves pass through their keys without overshooting, and come to rest at every turning point.
enum class Ease { smooth, linear, step };

// One number over time.
class Spline {
public:
    void set_key(float time, float value);
    // Call after the last key. A looping spline runs on from its last key into its first.
    void finish(Ease ease, float loop_length);
    float sample(float time) const;

private:
    struct Key {
        float time;
        float value;
        float slope;
    };

    std::vector<Key> keys_;
    Ease ease_ = Ease::smooth;
};

// Keys on a property of an object ("PATH:scale") or on a field of a component ("PATH:Type.field").
struct Track {
    static std::vector<Track> parse_all(const Node& tracks, Ease ease, float loop_length);

    Node path;
    Node target;
    // As many splines as the value has numbers: one for a number or flag, two for a point, four for a colour.
    std::vector<Spline> splines;
    bool is_flag = false;
};

struct ClipEvent {
    static std::vector<ClipEvent> parse_all(const Node& events);

    float time;
    Node actions;  // as in a WiredEvent
};

struct Clip {
    struct BoneTrack {
        std::size_t bone;
        Channel channel;
        Spline spline;
    };

    // `skeleton` is what the poses are for, if there are any.
    static Clip parse(const Node& node, const Skeleton* skeleton);

    float loop_length() const { return loop ? length : 0; }
    // Sets the channels that this clip keys, and leaves the others.
    void pose_at(float time, Pose& pose) const;

    float length = 0;
    bool loop = false;
    Ease ease = Ease::smooth;
    const Skeleton* skeleton = nullptr;
    std::vector<BoneTrack> bones;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

}  // namespace razmgah
