// The HTTPS client for the one server that the settings name. It is polled each frame and never holds one up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/routine.hpp"

namespace razmgah {

class Node;
class Transfers;
class Web;

struct WebServer {
    // Reads "server_host" and "server_certificate". Throws ContentError for a faulty one.
    static WebServer from_settings(const Node& settings);

    std::string host;         // a name or an address, with a port if need be; empty: there is no server
    std::string certificate;  // PEM text that is trusted besides the system's authorities
};

// Names and values, in the order in which they are sent.
using WebForm = std::vector<std::pair<std::string, std::string>>;

struct WebReply {
    enum class Failure { none, no_host, connection, certificate, status, too_long };
    static constexpr std::size_t size_limit = 256 * 1024UL;

    bool ok() const { return failure == Failure::none; }

    Failure failure = Failure::none;
    std::string error;  // describes the failure; empty on success
    std::string text;   // whatever arrived, also after a failure
};

// Is sent when a TimedRoutine awaits it, answers on a later frame, and is dropped if the routine ends meanwhile:
//     const WebReply reply = co_await engine().web().get("/news");
class [[nodiscard]] WebRequest {
public:
    bool await_ready() const { return false; }
    void await_suspend(TimedRoutine::Handle routine);
    WebReply await_resume() { return std::move(reply_); }

private:
    friend class Web;

    WebRequest(Web& web, std::string path, bool is_post, std::string body)
        : web_(web), path_(std::move(path)), is_post_(is_post), body_(std::move(body)) {}

    Web& web_;
    std::string path_;
    bool is_post_;
    std::string body_;
    WebReply reply_;
};

class Web {
public:
    explicit Web(WebServer server);
    ~Web();

    bool has_server() const { return !server_.host.empty(); }

    // A path starts with "/". No time-out is set, nothing is retried, and a redirect counts as a failure.
    WebRequest get(std::string path);
    WebRequest post(std::string path, const WebForm& form);

    // Moves the requests along, and wakes the routines whose replies are in.
    void update();
    std::size_t under_way() const { return waiters_.size(); }
    // For a simulated clock, which would outrun any server: blocks until there is traffic, at most that long.
    // Returns at once when no request is on the wire.
    void wait_for_traffic(double real_seconds);

private:
    friend class WebRequest;

    struct Waiter {
        TimedRoutine::Handle routine;
        WebReply* reply;  // lies in the routine's frame, and so names its transfer
    };

    void send(WebRequest& request, TimedRoutine::Handle routine);

    WebServer server_;
    std::vector<Waiter> waiters_;
    std::unique_ptr<Transfers> transfers_;  // made for the first request: a game without a server never pays for it
};

}  // namespace razmgah
