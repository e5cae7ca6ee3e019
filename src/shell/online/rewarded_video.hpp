// Gems for a watched video.
#pragma once

#include "platform/scene/schema.hpp"

namespace razmgah {

class AD_TAP : public Component {
public:
    static void describe(Schema<AD_TAP>& schema);

    void start() override;

    // Has the network prepare a video.
    void Onstart();
    // Shows the video that was prepared before, and asks for the next.
    void Show();

    std::string _responseId;  // of the video last prepared
    int a = 0;                // retries since a video last opened or closed
    Ref<SceneObject> gemget;  // the reward's pop-up
    Ref<SceneObject> Eror;    // the failure's

private:
    using Handler = void (AD_TAP::*)(const std::string&);

    // An answer that comes after this component is gone does nothing.
    std::function<void(const std::string&)> answer(Handler handler);
    void on_response(const std::string& response_id);
    void on_opened(const std::string& zone);
    void on_rewarded(const std::string& zone);
    void on_closed(const std::string& zone);
    void on_error(const std::string& message);
};

}  // namespace razmgah
