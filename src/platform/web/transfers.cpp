#include "platform/web/transfers.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/core/files.hpp"
#include "platform/web/web.hpp"

namespace razmgah {
namespace {

using Failure = WebReply::Failure;

std::size_t receive(char* bytes, std::size_t /*always_one*/, std::size_t count, void* reply) {
    std::string& text = static_cast<WebReply*>(reply)->text;
    if (text.size() + count > WebReply::size_limit) return CURL_WRITEFUNC_ERROR;
    text.append(bytes, count);
    return count;
}

void note_outcome(CURL* handle, CURLcode result, WebReply& reply) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
        reply = {Failure::too_long, "the reply is too long"};
    } else if (result != CURLE_OK) {
        reply.failure = result == CURLE_PEER_FAILED_VERIFICATION ? Failure::certificate : Failure::connection;
        reply.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
        reply.failure = Failure::status;
        reply.error = fmt::format("HTTP status {}", status);
    }
}

}  // namespace

Transfers::Transfers(const std::string& extra_certificate) : trusted_(extra_certificate) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();

    const curl_version_info_data& library = *curl_version_info(CURLVERSION_NOW);
    system_has_folder_ = library.capath != nullptr;
    // Certificates given as text take the place of the system's bundle, so that has to come along.
    if (!trusted_.empty() && !system_has_folder_ && library.cainfo) {
        trusted_ += "\n" + read_file(library.cainfo).value_or("");
    }
}

Transfers::~Transfers() {
    while (!handles_.empty()) cancel(*handles_.begin()->first);
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void Transfers::start(const std::string& address, const std::string* form_body, WebReply& reply) {
    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &reply);
    // Otherwise dropping a request would wait for its name look-up to end.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    if (form_body) {
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, form_body->c_str());
        // Over a kept connection that turns out dead, libcurl would send the form again, which the server may have
        // acted on already: a new connection has nothing to retry.
        curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    }
    set_trust(handle);

    if (const CURLMcode result = curl_multi_add_handle(multi_, handle); result == CURLM_OK) {
        handles_[&reply] = handle;
    } else {
        reply = {Failure::connection, curl_multi_strerror(result)};
        curl_easy_cleanup(handle);
    }
}

void Transfers::set_trust(void* handle) const {
    // Parsing the bundle of all authorities takes several frames; from the folder only the one needed is read.
    if (system_has_folder_) curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
    if (trusted_.empty()) return;
    std::string text = trusted_;
    curl_blob blob{text.data(), text.size(), CURL_BLOB_COPY};
    curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
}

void Transfers::advance() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebReply* reply = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &reply);
        note_outcome(message->easy_handle, message->data.result, *reply);
        cancel(*reply);
    }
}

void Transfers::cancel(const WebReply& reply) {
    const auto entry = handles_.extract(&reply);
    if (!entry) return;
    curl_multi_remove_handle(multi_, entry.mapped());
    curl_easy_cleanup(entry.mapped());
}

void Transfers::wait(double seconds) {
    if (!handles_.empty()) curl_multi_poll(multi_, nullptr, 0, int(seconds * 1000), nullptr);
}

}  // namespace razmgah
