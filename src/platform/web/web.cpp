/*
 * Lets routines wait for replies from one configured server. Awaiting a request leads to send(),
 * which notes the waiting routine and starts the transfer; update(), called once a frame, moves
 * the transfers on and resumes the routines whose replies are finished. Replies live inside the
 * requests, so a transfer has to be cancelled before the routine that holds its reply is
 * destroyed.
 */
#include "platform/web/web.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "platform/content/node.hpp"
#include "platform/core/files.hpp"
#include "platform/web/transfers.hpp"

namespace razmgah {
namespace {

constexpr int highest_port = 65535;

bool is_letter_or_digit(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

// No scheme, user or path can hide in a host that passes.
bool is_host(std::string_view host) {
    // "example.org:8443" is split into port 8443 and "example.org". A port that is no number
    // counts as 0 and is refused, and a second colon fails the letter check below.
    if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos) {
        const int port = parse_int(host.substr(colon + 1)).value_or(0);
        if (port < 1 || port > highest_port) return false;
        host = host.substr(0, colon);
    }
    return !host.empty() &&
           std::ranges::all_of(host, [](char one) { return is_letter_or_digit(one) || one == '.' || one == '-'; });
}

// Works byte by byte: a space becomes %20 and "é" in UTF-8 becomes %C3%A9. As & and = are encoded
// too, a value cannot break out of its form field.
std::string url_encoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        if (is_letter_or_digit(letter) || std::string_view("-._~").find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

}  // namespace

// A missing or empty host is no error: it leaves the server without one, and requests then end
// with no_host.
WebServer WebServer::from_settings(const Node& settings) {
    WebServer server;
    if (const Node& host = settings["server_host"]; host && !host.text().empty()) {
        if (!is_host(host.text())) host.fail("expected a host such as example.org or example.org:8443, and no more");
        server.host = host.text();
    }
    if (const Node& path = settings["server_certificate"]; path && !path.text().empty()) {
        server.certificate = read_file(path.text()).value_or("");
        // An unreadable file has become an empty string, so this one test covers both cases.
        if (server.certificate.find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
            path.fail(fmt::format("\"{}\" cannot be read, or holds no PEM certificate", path.text()));
        }
    }
    return server;
}

void WebRequest::await_suspend(TimedRoutine::Handle routine) {
    web_.send(*this, routine);
}

Web::Web(WebServer server) : server_(std::move(server)) {}

Web::~Web() {
    // Goes first, because the transfers write into replies that are destroyed along with the
    // routines.
    transfers_.reset();
    for (const Waiter& waiter : waiters_) waiter.routine.destroy();
}

WebRequest Web::get(std::string path) {
    return {*this, std::move(path), false, ""};
}

WebRequest Web::post(std::string path, const WebForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", url_encoded(name), url_encoded(value));
    }
    return {*this, std::move(path), true, std::move(body)};
}

void Web::send(WebRequest& request, TimedRoutine::Handle routine) {
    // Noted before anything can fail, so that a request that never starts is still resumed by the
    // next update(), with its failure in the reply.
    waiters_.push_back({routine, &request.reply_});
    // Without its slash, a path would run on into the host's name.
    if (!has_server() || !request.path_.starts_with('/')) {
        request.reply_ = {WebReply::Failure::no_host, "no server to ask"};
        return;
    }
    // Made with the first request, so a game that asks for nothing never sets up libcurl.
    if (!transfers_) transfers_ = std::make_unique<Transfers>(server_.certificate);
    transfers_->start("https://" + server_.host + request.path_, request.is_post_ ? &request.body_ : nullptr,
                      request.reply_);
}

void Web::update() {
    if (waiters_.empty()) return;
    if (transfers_) transfers_->advance();
    // A routine that is woken may send another request; that one waits for the next frame.
    for (const Waiter& waiter : std::exchange(waiters_, {})) {
        // Comes before the other cases, since a routine that has been ended must not be resumed.
        // Its transfer may still be running and is cancelled before the reply goes.
        if (waiter.routine.promise().is_ended()) {
            if (transfers_) transfers_->cancel(*waiter.reply);
            waiter.routine.destroy();
        } else if (transfers_ && transfers_->is_filling(*waiter.reply)) {
            // Goes into the fresh list that the exchange left behind, not the one being walked.
            waiters_.push_back(waiter);
        } else {
            waiter.routine.resume();
        }
    }
}

void Web::wait_for_traffic(double real_seconds) {
    // Returns at once when nothing is on the wire.
    if (transfers_) transfers_->wait(real_seconds);
}

}  // namespace razmgah
