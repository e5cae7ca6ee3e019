/*
 * Runs two HTTPS servers on loopback, each with a self-signed certificate in a temporary folder
 * that its settings point to. StandInServer answers on a listener thread, from answers that a test
 * has set or else from a small account store in memory, and can hold an answer back or cut it off.
 * FickleServer speaks HTTP over OpenSSL by hand, so that it can drop one request on a kept
 * connection after reading it. Both write down their requests under a mutex, since tests read them
 * from another thread, and both end their threads before the folder goes.
 */
#include "support/stand_in_server.hpp"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <optional>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace razmgah {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Valid from an hour ago to an hour ahead. The address goes in as an IP alternative name, which is
// where clients look when they connect to a bare address.
Certificate self_signed(EVP_PKEY* key, const std::string& address) {
    constexpr long hour = 3600;
    Certificate made(X509_new(), X509_free);
    X509_set_version(made.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(made.get()), -hour);
    X509_gmtime_adj(X509_getm_notAfter(made.get()), hour);
    X509_NAME* name = X509_get_subject_name(made.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("stand-in"), -1, -1, 0);
    // The issuer is the subject itself, so a client has to be given this very certificate to
    // accept it.
    X509_set_issuer_name(made.get(), name);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
    // The certificate takes a copy of the extension, so the first one is still ours to free.
    X509_add_ext(made.get(), names, -1);
    X509_EXTENSION_free(names);
    X509_set_pubkey(made.get(), key);
    // Signed last, as the signature covers all that was set above.
    X509_sign(made.get(), key, EVP_sha256());
    return made;
}

std::string make_folder() {
    // mkdtemp writes the real name over the six X's, in the string itself.
    std::string path = std::filesystem::temp_directory_path() / "razmgah-server-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("no temporary folder");
    return path;
}

// The values of an upload after the name, each followed by a semicolon.
std::string profile_in(const std::string& form) {
    // For example "username=a&x=1&y=2" gives "1;2;". The values stay encoded as they were sent.
    std::string profile;
    std::istringstream fields(form.substr(form.find('&') + 1));
    for (std::string field; std::getline(fields, field, '&');) profile += field.substr(field.find('=') + 1) + ";";
    return profile;
}

}  // namespace

// The order of the members matters: the certificate is signed with the key, and the server is
// built from both. The mutex guards what stands below it.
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
    // Stays true once set, so an answer held after that goes out at once.
    bool released = false;
    std::vector<std::string> requests;
    std::map<std::string, Answer> answers;
    std::map<std::string, std::string> passwords, profiles;
};

StandInServer::Answer StandInServer::State::usual_answer(const httplib::Request& request) {
    const std::string name = request.get_param_value("username");
    const std::string password = request.get_param_value("password");
    // A name that is there already keeps its first password. The two texts say that the account
    // was made and that the name is taken.
    if (request.path == "/signuphero.php") {
        return {passwords.emplace(name, password).second ? "حساب کاربری با موفقیت ساخته شد" : "این نام گرفته شده است"};
    }
    if (request.path == "/login.php") {
        // Asked with contains first, as the brackets alone would add an unknown name to the map.
        return {passwords.contains(name) && passwords[name] == password ? "success" : "رمز نادرست است"};
    }
    if (request.path == "/Getinfohero.php") return {profiles.contains(name) ? profiles[name] : "0;0"};
    if (request.path == "/Setinfohero.php") profiles[name] = profile_in(request.body);
    return {};
}

void StandInServer::State::serve(const httplib::Request& request, httplib::Response& response) {
    // Requests are served one at a time under this lock, except that a held one gives it up while
    // it waits, so others get through.
    std::unique_lock lock(mutex);
    requests.push_back(request.method + " " + request.path + (request.body.empty() ? "" : " " + request.body));
    // An answer set for the path comes before the usual one, and then no account or profile
    // changes. It is copied because answer() may replace the entry during the wait.
    const Answer answer = answers.contains(request.path) ? answers[request.path] : usual_answer(request);
    if (answer.manner == Answer::Manner::held) on_release.wait(lock, [&] { return released; });

    response.status = answer.status;
    // A redirect leads to plain http on this same port.
    if (answer.status / 100 == 3)
        response.set_header("Location", "http://127.0.0.1:" + std::to_string(port) + "/plain");
    if (answer.manner != Answer::Manner::cut_off) return response.set_content(answer.text, "text/plain");
    // One byte more is promised than is sent: "success" is announced as 8 bytes, 7 follow, and the
    // false ends the connection in the middle of the body.
    response.set_content_provider(answer.text.size() + 1, "text/plain",
                                  [text = answer.text](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(text.data(), text.size());
                                      return false;
                                  });
}

StandInServer::StandInServer(const std::string& certified_address)
    : state_(std::make_unique<State>(certified_address)) {
    // Clients that heed this variable go straight to loopback, even where a proxy is set.
    setenv("no_proxy", "127.0.0.1", 1);
    FILE* file = std::fopen((folder() + "/certificate.pem").c_str(), "w");
    PEM_write_X509(file, state_->certificate.get());
    std::fclose(file);

    httplib::SSLServer& server = state_->server;
    const auto serve = [this](const auto& request, auto& response) { state_->serve(request, response); };
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    // An idle connection would hold up the end of the test.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // Bound before the thread starts, so the port is known to settings() as soon as the
    // constructor is done.
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("the stand-in server cannot listen on loopback");
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

StandInServer::~StandInServer() {
    // The handlers use the state and the listener runs its server, so both have to end before
    // anything is removed.
    stop();
    std::filesystem::remove_all(folder());
}

// Names the host without the certificate, for a client that is not told to accept it.
std::string StandInServer::host_setting() const {
    return "server_host: 127.0.0.1:" + std::to_string(state_->port) + "\n";
}

std::string StandInServer::settings() const {
    return host_setting() + "server_certificate: " + folder() + "/certificate.pem\n";
}

const std::string& StandInServer::folder() const {
    return state_->folder;
}

// Counts from the next request on; a request already held keeps the answer it was given.
void StandInServer::answer(const std::string& path, Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = std::move(answer);
}

void StandInServer::release() {
    const std::lock_guard lock(state_->mutex);
    state_->released = true;
    state_->on_release.notify_all();
}

// A second call, such as the destructor's after a test's own, finds the thread joined and does
// nothing. Held answers are let go first, or the join would wait for them.
void StandInServer::stop() {
    if (!state_->listener.joinable()) return;
    release();
    state_->server.stop();
    state_->listener.join();
}

// Matches the beginning of a path too: "/login" finds "POST /login.php ...".
std::vector<std::string> StandInServer::requests(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    std::vector<std::string> found;
    for (const std::string& request : state_->requests) {
        if (request.find(" " + path) != std::string::npos) found.push_back(request);
    }
    return found;
}

}  // namespace razmgah

namespace razmgah {
namespace {

// One request read off a connection: "METHOD /path body", or nothing when the connection ends first.
std::optional<std::string> read_request(SSL* connection) {
    // Bytes past the end of this request are lost with the buffer, so a client has to wait for the
    // reply before it sends the next one.
    std::string bytes;
    const auto read_more = [&] {
        char buffer[4096];
        const int count = SSL_read(connection, buffer, sizeof buffer);
        if (count <= 0) return false;
        bytes.append(buffer, std::size_t(count));
        return true;
    };
    while (bytes.find("\r\n\r\n") == std::string::npos) {
        if (!read_more()) return std::nullopt;
    }
    const std::size_t head_end = bytes.find("\r\n\r\n") + 4;
    std::string head = bytes.substr(0, head_end);
    // Header names may come in any case. Only this copy is lowered; the path and the body are cut
    // from the bytes as sent.
    std::ranges::transform(head, head.begin(), [](char letter) { return char(std::tolower(letter)); });
    const std::size_t length_at = head.find("content-length:");
    // 15 is the length of "content-length:", and stoul skips the space after it. Without the
    // header the body counts as empty.
    const std::size_t length = length_at == std::string::npos ? 0 : std::stoul(head.substr(length_at + 15));
    while (bytes.size() < head_end + length) {
        if (!read_more()) return std::nullopt;
    }
    std::istringstream line(bytes.substr(0, bytes.find("\r\n")));
    std::string method, path;
    line >> method >> path;
    const std::string body = bytes.substr(head_end, length);
    return method + " " + path + (body.empty() ? "" : " " + body);
}

}  // namespace

struct FickleServer::State {
    State() : certificate(self_signed(key.get(), "127.0.0.1")) {}

    void accept_connections();
    void serve(int connection_number, int socket, bool first);
    std::string answer_to(const std::string& request);

    std::string folder = make_folder();
    Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    Certificate certificate;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    int listening = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::thread acceptor;

    mutable std::mutex mutex;
    std::vector<std::thread> connections;
    std::map<int, int> sockets;  // by connection
    std::vector<std::string> requests;
};

// A request that comes a second time, word for word, is told that the name is taken. So a sign-up
// that was dropped and then repeated fails, though the client saw no answer to the first.
std::string FickleServer::State::answer_to(const std::string& request) {
    const std::lock_guard lock(mutex);
    const bool again = std::ranges::find(requests, request) != requests.end();
    requests.push_back(request);
    if (!request.starts_with("POST")) return "";
    return again ? "این نام گرفته شده است" : "حساب کاربری با موفقیت ساخته شد";
}

void FickleServer::State::accept_connections() {
    for (bool first = true; !stopping;) {
        pollfd waiting{listening, POLLIN, 0};
        // Wakes every 20 ms at the latest, so that `stopping` is noticed when nobody connects.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int socket = accept(listening, nullptr, nullptr);
        if (socket < 0) continue;
        // Held until the thread is stored, and serve() needs it to erase its socket, so the entry
        // is always there before it is erased. Numbers are not used twice, as the list of threads
        // only grows.
        const std::lock_guard lock(mutex);
        const int number = int(connections.size());
        sockets[number] = socket;
        connections.emplace_back([this, number, socket, first] { serve(number, socket, first); });
        first = false;
    }
}

// The first connection answers one request, stays open, then reads a second and closes without a
// reply. Later connections answer one request and close.
void FickleServer::State::serve(int connection_number, int socket, bool first) {
    SSL* connection = SSL_new(context.get());
    SSL_set_fd(connection, socket);
    // The handshake is done once, before the first request; if it fails, the loop is skipped and
    // only the cleaning up is left.
    for (int served = 0; served == 0 ? SSL_accept(connection) == 1 : true; ++served) {
        const auto request = read_request(connection);
        if (!request) break;
        const std::string text = answer_to(*request);  // the dropped one has reached the server all the same
        if (first && served == 1) break;
        const bool keep = first && served == 0;
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(text.size()) +
            "\r\nConnection: " + (keep ? "keep-alive" : "close") + "\r\n\r\n" + text;
        SSL_write(connection, reply.data(), int(reply.size()));
        if (!keep) break;
    }
    // SSL_free leaves the socket open. Its entry is erased under the same lock as the close, so
    // the destructor cannot shut down a number that the system has given to something else.
    SSL_free(connection);
    const std::lock_guard lock(mutex);
    sockets.erase(connection_number);
    close(socket);
}

FickleServer::FickleServer() : state_(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    FILE* file = std::fopen((state_->folder + "/certificate.pem").c_str(), "w");
    PEM_write_X509(file, state_->certificate.get());
    std::fclose(file);
    SSL_CTX_use_certificate(state_->context.get(), state_->certificate.get());
    SSL_CTX_use_PrivateKey(state_->context.get(), state_->key.get());

    state_->listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(state_->listening, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(state_->listening, 8) != 0)
        throw std::runtime_error("the fickle server cannot listen on loopback");
    // The port was left at 0 for the system to choose, and is read back here.
    getsockname(state_->listening, reinterpret_cast<sockaddr*>(&address), &size);
    state_->port = ntohs(address.sin_port);
    state_->acceptor = std::thread([this] { state_->accept_connections(); });
}

// The order matters. Once the acceptor is joined no connection is added; shutting the sockets down
// wakes threads that wait in a read; and they are joined without the lock, which each needs in
// order to finish.
FickleServer::~FickleServer() {
    state_->stopping = true;
    state_->acceptor.join();
    {
        const std::lock_guard lock(state_->mutex);
        for (const auto& [connection, socket] : state_->sockets) shutdown(socket, SHUT_RDWR);
    }
    for (std::thread& connection : state_->connections) connection.join();
    close(state_->listening);
    std::filesystem::remove_all(state_->folder);
}

std::string FickleServer::settings() const {
    return "server_host: 127.0.0.1:" + std::to_string(state_->port) + "\nserver_certificate: " + state_->folder +
           "/certificate.pem\n";
}

// Holds the dropped request as well, so one that was repeated is there twice.
std::vector<std::string> FickleServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace razmgah
