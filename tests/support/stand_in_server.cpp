#include "support/stand_in_server.hpp"

#include <condition_variable>
#include <filesystem>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace razmgah {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate self_signed(EVP_PKEY* key, const std::string& address) {
    constexpr long hour = 3600;
    Certificate made(X509_new(), X509_free);
    X509_set_version(made.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(made.get()), -hour);
    X509_gmtime_adj(X509_getm_notAfter(made.get()), hour);
    X509_NAME* name = X509_get_subject_name(made.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("stand-in"), -1, -1, 0);
    X509_set_issuer_name(made.get(), name);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
    X509_add_ext(made.get(), names, -1);
    X509_EXTENSION_free(names);
    X509_set_pubkey(made.get(), key);
    X509_sign(made.get(), key, EVP_sha256());
    return made;
}

std::string make_folder() {
    std::string path = std::filesystem::temp_directory_path() / "razmgah-server-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("no temporary folder");
    return path;
}

// The values of an upload after the name, each followed by a semicolon.
std::string profile_in(const std::string& form) {
    std::string profile;
    std::istringstream fields(form.substr(form.find('&') + 1));
    for (std::string field; std::getline(fields, field, '&');) profile += field.substr(field.find('=') + 1) + ";";
    return profile;
}

}  // namespace

struct StandInServer::State {
    explicit State(const std::string& address) : certificate(self_signed(key.get(), address)) {}

    void serve(const httplib::Request& request, httplib::Response& response);
    Answer usual_answer(const httplib::Request& request);

    std::string folder = make_folder();
    Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    Certificate certificate;
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable on_release;
    bool released = false;
    std::vector<std::string> requests;
    std::map<std::string, Answer> answers;
    std::map<std::string, std::string> passwords, profiles;
};

StandInServer::Answer StandInServer::State::usual_answer(const httplib::Request& request) {
    const std::string name = request.get_param_value("username");
    const std::string password = request.get_param_value("password");
    if (request.path == "/signuphero.php") {
        return {passwords.emplace(name, password).second ? "حساب کاربری با موفقیت ساخته شد" : "این نام گرفته شده است"};
    }
    if (request.path == "/login.php") {
        return {passwords.contains(name) && passwords[name] == password ? "success" : "رمز نادرست است"};
    }
    if (request.path == "/Getinfohero.php") return {profiles.contains(name) ? profiles[name] : "0;0"};
    if (request.path == "/Setinfohero.php") profiles[name] = profile_in(request.body);
    return {};
}

void StandInServer::State::serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(request.method + " " + request.path + (request.body.empty() ? "" : " " + request.body));
    const Answer answer = answers.contains(request.path) ? answers[request.path] : usual_answer(request);
    if (answer.manner == Answer::Manner::held) on_release.wait(lock, [&] { return released; });

    response.status = answer.status;
    if (answer.status / 100 == 3)
        response.set_header("Location", "http://127.0.0.1:" + std::to_string(port) + "/plain");
    if (answer.manner != Answer::Manner::cut_off) return response.set_content(answer.text, "text/plain");
    response.set_content_provider(answer.text.size() + 1, "text/plain",
                                  [text = answer.text](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(text.data(), text.size());
                                      return false;
                                  });
}

StandInServer::StandInServer(const std::string& certified_address)
    : state_(std::make_unique<State>(certified_address)) {
    setenv("no_proxy", "127.0.0.1", 1);
    FILE* file = std::fopen((folder() + "/certificate.pem").c_str(), "w");
    PEM_write_X509(file, state_->certificate.get());
    std::fclose(file);

    httplib::SSLServer& server = state_->server;
    const auto serve = [this](const auto& request, auto& response) { state_->serve(request, response); };
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    // An idle connection would hold up the end of the test.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("the stand-in server cannot listen on loopback");
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

StandInServer::~StandInServer() {
    stop();
    std::filesystem::remove_all(folder());
}

std::string StandInServer::host_setting() const {
    return "server_host: 127.0.0.1:" + std::to_string(state_->port) + "\n";
}

std::string StandInServer::settings() const {
    return host_setting() + "server_certificate: " + folder() + "/certificate.pem\n";
}

const std::string& StandInServer::folder() const {
    return state_->folder;
}

void StandInServer::answer(const std::string& path, Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = std::move(answer);
}

void StandInServer::release() {
    const std::lock_guard lock(state_->mutex);
    state_->released = true;
    state_->on_release.notify_all();
}

void StandInServer::stop() {
    if (!state_->listener.joinable()) return;
    release();
    state_->server.stop();
    state_->listener.join();
}

std::vector<std::string> StandInServer::requests(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    std::vector<std::string> found;
    for (const std::string& request : state_->requests) {
        if (request.find(" " + path) != std::string::npos) found.push_back(request);
    }
    return found;
}

}  // namespace razmgah
