// A small game server on loopback that speaks real HTTPS, with a certificate of its own making.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace razmgah {

// Left alone, it keeps accounts and profiles as docs/server.md describes.
class StandInServer {
public:
    struct Answer {
        enum class Manner { whole, cut_off, held };  // a held answer waits for release()

        std::string text;
        int status = 200;
        Manner manner = Manner::whole;
    };

    // The certificate is made out to `certified_address`; the server always listens on 127.0.0.1.
    explicit StandInServer(const std::string& certified_address = "127.0.0.1");
    ~StandInServer();

    // Settings, as YAML, that lead to this server; the second without trusting it.
    std::string settings() const;
    std::string host_setting() const;
    // A folder for the test's own files, removed with the server.
    const std::string& folder() const;

    // From now on, this is what `path` answers.
    void answer(const std::string& path, Answer answer);
    void release();
    // From now on, connections are refused.
    void stop();

    // What has come in, each as "GET /path" or "POST /path body".
    std::vector<std::string> requests(const std::string& path = "") const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace razmgah

namespace razmgah {

// Keeps its first connection open after the first answer, and drops it unanswered when the next request comes over
// it, as a server does that closes an idle connection just as the client sends on it. Every other connection carries
// one request. It answers a POST "حساب کاربری با موفقیت ساخته شد", and one whose body it has seen before "این نام گرفته
// شده است", as a sign-up would.
class FickleServer {
public:
    FickleServer();
    ~FickleServer();

    std::string settings() const;
    // Those dropped too, each as "GET /path" or "POST /path body".
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace razmgah
