// An OpenAL device with a fixed number of channels, which makes voices heard.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>

#include "platform/audio/voice.hpp"

namespace razmgah {

class Speaker {
public:
    // Nothing if there is no such device.
    static std::unique_ptr<Speaker> open_default();
    static std::unique_ptr<Speaker> open_loopback();
    ~Speaker();

    // Starts, adjusts and stops the channels so that they match the voices.
    void follow(std::span<const std::shared_ptr<Voice>> voices);
    // For a loopback device only.
    void mix_into(std::span<float> samples);

private:
    struct Device;
    struct Channel {
        unsigned source = 0;
        std::shared_ptr<Voice> voice;
    };

    explicit Speaker(std::unique_ptr<Device> device);
    static std::unique_ptr<Speaker> on(std::unique_ptr<Device> device);

    Channel* channel_for(const Voice& voice);
    void start(Channel& channel, const std::shared_ptr<Voice>& voice);
    void release(Channel& channel);
    unsigned buffer(Sound sound);

    std::unique_ptr<Device> device_;
    std::array<Channel, 32> channels_;
    std::map<std::string, unsigned> buffers_;  // by path
};

}  // namespace razmgah
