// Stands in for a rewarded-video network: its "video" is the template `ad_card`. Every answer comes on a later frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.hpp"

namespace razmgah {

class Node;
class Slider;
class Text;

// What a network knows an application and one of its ad places by.
struct AdAccount {
    // Reads "ad_application_key" and "ad_zone". Throws ContentError for a faulty one.
    static AdAccount from_settings(const Node& settings);

    std::string application_key;
    std::string zone;
};

using AdAnswer = std::function<void(const std::string&)>;

// A show ends in `error`, with a message; or it is opened, perhaps rewarded, and closed, each with the zone.
struct ShowAnswers {
    AdAnswer opened, rewarded, closed, error;
};

class Ads {
public:
    explicit Ads(Engine& engine) : engine_(engine) {}

    // Answers with the network's name.
    void initialize(const std::string& application_key, AdAnswer success, AdAnswer failure);
    // Answers with a response identifier, which is good for one show.
    void request_rewarded_video(const std::string& zone, AdAnswer response, AdAnswer error);
    void show_rewarded_video(const std::string& response_id, ShowAnswers answers);

    // Gives the answers that are due.
    void update();

private:
    friend class AdCard;

    struct Prepared {
        std::string response_id, zone;
    };

    void answer(AdAnswer to, std::string text);
    void open(const std::string& response_id, const ShowAnswers& answers);

    Engine& engine_;
    bool initialized_ = false;
    int responses_ = 0;
    std::vector<Prepared> prepared_;
    std::vector<std::function<void()>> due_;
    Ref<SceneObject> card_;
};

// The root of the card: counts down in real time, earns the reward and goes away.
class AdCard : public Component {
public:
    static void describe(Schema<AdCard>& schema);

    void update() override;
    void on_destroy() override;

    // Leaves early, without the reward.
    void close() { object().destroy(); }

    float duration = 5;
    Ref<Slider> progress;
    Ref<Text> countdown;

private:
    friend class Ads;

    float shown_for_ = 0;
    std::string zone_;
    ShowAnswers answers_;
};

}  // namespace razmgah
