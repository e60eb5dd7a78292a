#include "engine/net/HttpWorker.h"

#include <cmath>
#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kIdlePollMilliseconds = 1000;

// A list of texts in curl's form.
class TextList {
public:
    void add(const std::string& text) { m_head.reset(curl_slist_append(m_head.release(), text.c_str())); }
    curl_slist* get() const { return m_head.get(); }

private:
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_head{nullptr, curl_slist_free_all};
};

long toMilliseconds(double seconds) {
    return std::lround(seconds * 1000);
}

} // namespace

// One request, from its set-up to its one result.
class HttpWorker::Transfer {
public:
    explicit Transfer(HttpJob job) : m_job(std::move(job)) {
        configureAddress();
        configureMessage();
        configureLimits();
    }

    CURL* handle() const { return m_handle.get(); }
    std::future<HttpResponse> result() { return m_result.get_future(); }

    void finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        if (code != CURLE_OK) {
            m_result.set_value(
                {.error = code == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(code)});
            return;
        }
        HttpResponse response{.status = static_cast<int>(status), .body = std::move(m_body)};
        if (!response.succeeded())
            response.error = fmt::format("HTTP status {}", status);
        m_result.set_value(std::move(response));
    }

private:
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(handle(), option, value);
    }

    void configureAddress() {
        set(CURLOPT_URL, m_job.request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        // Header lines may carry keys, which must not follow a redirect to another host.
        set(CURLOPT_FOLLOWLOCATION, m_job.request.headers.empty() ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);

        std::string unproxied = "localhost,127.0.0.1";
        for (const auto& [host, port] : m_job.loopbackPorts) {
            m_detours.add(fmt::format("{}::127.0.0.1:{}", host, port));
            unproxied += "," + host;
        }
        set(CURLOPT_CONNECT_TO, m_detours.get());
        set(CURLOPT_NOPROXY, unproxied.c_str());
    }

    void configureMessage() {
        const HttpRequest& request = m_job.request;
        for (const std::string& line : request.headers)
            m_headers.add(line);
        m_headers.add("Expect:");
        set(CURLOPT_HTTPHEADER, m_headers.get());

        if (request.method == HttpMethod::Post || request.method == HttpMethod::Put) {
            set(CURLOPT_POSTFIELDS, request.body.data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        if (request.method == HttpMethod::Put || request.method == HttpMethod::Delete)
            set(CURLOPT_CUSTOMREQUEST, request.method == HttpMethod::Put ? "PUT" : "DELETE");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    void configureLimits() {
        set(CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(m_job.limits.silenceSeconds));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(m_job.limits.silenceSeconds)));
        set(CURLOPT_TIMEOUT_MS, toMilliseconds(m_job.limits.totalSeconds));
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* receiver) {
        auto& transfer = *static_cast<Transfer*>(receiver);
        if (transfer.m_body.size() + count > transfer.m_job.limits.replyBytes)
            return 0;
        transfer.m_body.append(bytes, count);
        return count;
    }

    HttpJob m_job;
    TextList m_headers;
    TextList m_detours;
    std::string m_body;
    std::promise<HttpResponse> m_result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), curl_easy_cleanup};
};

// The transfers under way, and the connections that they share.
struct HttpWorker::Pool {
    void add(std::unique_ptr<Transfer> transfer) {
        CURL* const handle = transfer->handle();
        curl_multi_add_handle(multi.get(), handle);
        transfers.emplace(handle, std::move(transfer));
    }

    void finish(CURL* handle, CURLcode code) {
        curl_multi_remove_handle(multi.get(), handle);
        transfers.extract(handle).mapped()->finish(code);
    }

    void advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count))
            finish(message->easy_handle, message->data.result);
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_pool = std::make_unique<Pool>();
    m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

HttpWorker::~HttpWorker() {
    m_thread.request_stop();
    curl_multi_wakeup(m_pool->multi.get());
    m_thread.join();

    for (const auto& transfer : m_incoming)
        transfer->finish(CURLE_ABORTED_BY_CALLBACK);
    while (!m_pool->transfers.empty())
        m_pool->finish(m_pool->transfers.begin()->first, CURLE_ABORTED_BY_CALLBACK);
}

std::future<HttpResponse> HttpWorker::start(HttpJob job) {
    auto transfer = std::make_unique<Transfer>(std::move(job));
    auto result = transfer->result();
    const std::scoped_lock lock(m_mutex);
    m_incoming.push_back(std::move(transfer));
    curl_multi_wakeup(m_pool->multi.get());
    return result;
}

void HttpWorker::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(m_mutex);
            for (auto& transfer : std::exchange(m_incoming, {}))
                m_pool->add(std::move(transfer));
        }
        m_pool->advance();
        curl_multi_poll(m_pool->multi.get(), nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
}

} // namespace engine
