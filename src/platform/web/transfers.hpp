// The requests that are on the wire: all that the HTTPS client knows of libcurl.
#pragma once

#include <string>
#include <unordered_map>

namespace razmgah {

struct WebReply;

class Transfers {
public:
    explicit Transfers(const std::string& extra_certificate);
    ~Transfers();
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    // A POST of `form_body`, or a GET without one. The reply must stay where it is while it is being filled.
    void start(const std::string& address, const std::string* form_body, WebReply& reply);
    void advance();
    bool is_filling(const WebReply& reply) const { return handles_.contains(&reply); }
    void cancel(const WebReply& reply);
    void wait(double seconds);

private:
    void set_trust(void* handle) const;

    void* multi_ = nullptr;
    std::unordered_map<const WebReply*, void*> handles_;
    std::string trusted_;  // PEM text
    bool system_has_folder_ = false;
};

}  // namespace razmgah
