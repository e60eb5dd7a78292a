/*
 * Runs transfers with libcurl on one thread of its own. start() builds a Transfer on the caller's
 * thread, leaves it in m_incoming under the mutex and wakes the thread; run() moves it into the
 * Pool, which drives it and finishes it when curl reports its end. The result travels back through
 * a promise. While the thread runs, it alone works on the Pool, apart from the wake-up call, which
 * curl allows from other threads.
 */
#include "engine/net/HttpWorker.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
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
    // The list is released first because curl returns the same head after appending to a list that
    // has one; reset() would otherwise free what it is about to keep.
    void add(const std::string& text) { m_head.reset(curl_slist_append(m_head.release(), text.c_str())); }
    curl_slist* get() const { return m_head.get(); }

private:
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_head{nullptr, curl_slist_free_all};
};

long toMilliseconds(double seconds) {
    return std::lround(seconds * 1000);
}

// The address as the log shows it: a query may carry what is no one's business.
std::string_view withoutQuery(std::string_view url) {
    // Without a '?' find() gives npos, and substr() then keeps the whole address.
    return url.substr(0, url.find('?'));
}

} // namespace

// One request, from its set-up to its one result.
class HttpWorker::Transfer {
public:
    explicit Transfer(HttpJob job) : m_job(std::move(job)) {
        // Settled once, so that receive() has a single number to compare with.
        if (m_job.request.replyBytes == 0)
            m_job.request.replyBytes = m_job.limits.replyBytes;
        configureAddress();
        configureMessage();
        configureLimits();
        if (savesToFile()) {
            m_file.reset(std::fopen(m_job.request.saveTo.c_str(), "wb"));
            // Kept for later, as a failed open is reported only by receive() or closeFile(), when
            // errno may have changed. It means something only while m_file is null.
            m_openError = errno;
        }
    }

    // curl holds pointers to this object and into its members, so it must stay where it is; the
    // owners pass a unique_ptr around instead.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // Gives back 0 after finish(), which has set the count to zero.
    ~Transfer() { m_job.budget->giveBack(m_counted); }

    CURL* handle() const { return m_handle.get(); }
    std::future<HttpResponse> result() { return m_result.get_future(); }

    // Must run once, since a promise takes one value. An error from curl leaves the status at 0,
    // while an answer such as 404 keeps its status and body and gets an error text.
    void finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        // Buffered bytes may fail to reach the disk only at closing, so a transfer that curl calls
        // complete can still fail here.
        if (code == CURLE_OK && !closeFile())
            code = CURLE_WRITE_ERROR;
        HttpResponse response;
        if (code != CURLE_OK) {
            // Each refusal reaches curl as a write error, so m_refusal is what tells the real
            // reason.
            response.error = code == CURLE_WRITE_ERROR ? refusalText() : curl_easy_strerror(code);
            response.refusal = code == CURLE_WRITE_ERROR ? m_refusal : HttpRefusal::None;
        } else {
            response.status = static_cast<int>(status);
            // Of 5000 bytes taken for a complete body, nothing is given back below, and HttpClient
            // returns the 5000 later. After an error the response's body stays empty, and all 5000
            // go back here.
            response.body = std::move(m_body);
            if (!response.succeeded())
                response.error = fmt::format("HTTP status {}", status);
        }
        if (savesToFile() && !response.succeeded())
            std::remove(m_job.request.saveTo.c_str());
        // What the reply carries stays counted until its callback has returned.
        m_job.budget->giveBack(std::exchange(m_counted, 0) - response.body.size());
        // Comes last: once the value is set, the main thread may act on the reply, so the file and
        // the budget must be settled.
        m_result.set_value(std::move(response));
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so the caller must pass the exact type
    // that the option wants: 1L, not 1.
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

        // A local will do, because curl copies strings. It does not copy lists, which is why
        // m_detours and m_headers are members.
        std::string unproxied = "localhost,127.0.0.1";
        for (const auto& [host, port] : m_job.loopbackPorts) {
            m_detours.add(fmt::format("{}::127.0.0.1:{}", host, port));
            unproxied += "," + host;
        }
        set(CURLOPT_CONNECT_TO, m_detours.get());
        set(CURLOPT_NOPROXY, unproxied.c_str());
    }

    void configureMessage() {
        // A reference, not a copy: curl keeps only a pointer to the body's bytes until the
        // transfer ends.
        const HttpRequest& request = m_job.request;
        for (const std::string& line : request.headers)
            m_headers.add(line);
        // An empty Expect line stops curl from announcing a large body and waiting for the
        // server's consent before it sends.
        m_headers.add("Expect:");
        set(CURLOPT_HTTPHEADER, m_headers.get());

        if (request.method == HttpMethod::Post || request.method == HttpMethod::Put) {
            set(CURLOPT_POSTFIELDS, request.body.data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        // POSTFIELDS alone makes a POST. PUT sends its body the same way under another name, and
        // DELETE goes without the body.
        if (request.method == HttpMethod::Put || request.method == HttpMethod::Delete)
            set(CURLOPT_CUSTOMREQUEST, request.method == HttpMethod::Put ? "PUT" : "DELETE");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    // A transfer slower than 1 byte a second for the silence time is ended. That option takes
    // whole seconds, so 2.5 becomes 3 there, while the connection gets 2500 ms.
    void configureLimits() {
        set(CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(m_job.limits.silenceSeconds));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(m_job.limits.silenceSeconds)));
        set(CURLOPT_TIMEOUT_MS, toMilliseconds(m_job.limits.totalSeconds));
    }

    bool savesToFile() const { return !m_job.request.saveTo.empty(); }

    // False when the file was not written whole.
    bool closeFile() {
        if (!savesToFile())
            return true;
        if (!m_file) {
            // An empty reply never calls receive(), so a file that could not be opened may first
            // show up here.
            refuse(HttpRefusal::CannotWrite, m_openError);
            return false;
        }
        // Released before closing, because fclose() ends the stream even when it fails, and m_file
        // would close it again.
        if (std::fclose(m_file.release()) != 0) {
            refuse(HttpRefusal::CannotWrite, errno);
            return false;
        }
        return true;
    }

    std::string refusalText() const {
        switch (m_refusal) {
        case HttpRefusal::TooLarge: return "The reply is too large";
        case HttpRefusal::OverBudget: return "The replies in memory would be too large together";
        case HttpRefusal::CannotWrite:
        case HttpRefusal::NoRoom:
            return fmt::format("The reply cannot be written to {}: {}", m_job.request.saveTo, std::strerror(m_errno));
        default: return curl_easy_strerror(CURLE_WRITE_ERROR);
        }
    }

    // The 0 is for receive() to return: curl takes a count other than the one it handed over as a
    // write error and stops the transfer. The reason is stored before refusalText() reads it.
    std::size_t refuse(HttpRefusal refusal, int error = 0) {
        m_refusal = refusal == HttpRefusal::CannotWrite && isNoRoomError(error) ? HttpRefusal::NoRoom : refusal;
        m_errno = error;
        log::warning("{}: {}; the request fails", withoutQuery(m_job.request.url), refusalText());
        return 0;
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* receiver) {
        auto& transfer = *static_cast<Transfer*>(receiver);
        // Checked before anything is stored. With a bound of 1000 and 900 received, 100 more still
        // fit and 101 are refused.
        if (transfer.m_received + count > transfer.m_job.request.replyBytes)
            return transfer.refuse(HttpRefusal::TooLarge);
        transfer.m_received += count;
        if (transfer.savesToFile()) {
            if (!transfer.m_file)
                return transfer.refuse(HttpRefusal::CannotWrite, transfer.m_openError);
            if (std::fwrite(bytes, 1, count, transfer.m_file.get()) != count)
                return transfer.refuse(HttpRefusal::CannotWrite, errno);
            return count;
        }
        // Taken before the body grows, and added to m_counted only on success, so that what is
        // given back matches what was taken.
        if (!transfer.m_job.budget->take(count, transfer.m_job.limits.inMemoryBytes))
            return transfer.refuse(HttpRefusal::OverBudget);
        transfer.m_counted += count;
        transfer.m_body.append(bytes, count);
        return count;
    }

    HttpJob m_job;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> m_file{nullptr, std::fclose};
    std::uint64_t m_received = 0;
    // Taken from the budget for the body.
    std::uint64_t m_counted = 0;
    HttpRefusal m_refusal = HttpRefusal::None;
    int m_errno = 0;
    int m_openError = 0;
    TextList m_headers;
    TextList m_detours;
    std::string m_body;
    std::promise<HttpResponse> m_result;
    // Declared last and so destroyed first, while the lists and the body that curl points to still
    // exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), curl_easy_cleanup};
};

// The transfers under way, and the connections that they share.
struct HttpWorker::Pool {
    void add(std::unique_ptr<Transfer> transfer) {
        // Read before the move below empties `transfer`. It is also the key by which finish()
        // finds the transfer again.
        CURL* const handle = transfer->handle();
        curl_multi_add_handle(multi.get(), handle);
        transfers.emplace(handle, std::move(transfer));
    }

    void finish(CURL* handle, CURLcode code) {
        // Leaves the multi handle first, because the extracted Transfer is destroyed at the end of
        // the next statement and its easy handle with it.
        curl_multi_remove_handle(multi.get(), handle);
        transfers.extract(handle).mapped()->finish(code);
    }

    void advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        // The handle and the result are passed by value, since removing the handle makes `message`
        // invalid.
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count))
            finish(message->easy_handle, message->data.result);
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_pool = std::make_unique<Pool>();
    // Started last, as run() uses the pool at once.
    m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

HttpWorker::~HttpWorker() {
    m_thread.request_stop();
    // Cuts the poll short, so that join() need not wait out the idle time.
    curl_multi_wakeup(m_pool->multi.get());
    m_thread.join();

    // No lock is needed once the thread has been joined. These never joined the pool, so they are
    // finished directly.
    for (const auto& transfer : m_incoming)
        transfer->finish(CURLE_ABORTED_BY_CALLBACK);
    while (!m_pool->transfers.empty())
        m_pool->finish(m_pool->transfers.begin()->first, CURLE_ABORTED_BY_CALLBACK);
}

std::future<HttpResponse> HttpWorker::start(HttpJob job) {
    // Built outside the lock, so that opening a file does not hold up the thread.
    auto transfer = std::make_unique<Transfer>(std::move(job));
    // Taken before the hand-over, after which the thread may finish and destroy the transfer.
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
        // Sleeps until a socket is ready, a curl timer is due or a wake-up comes. A wake-up sent
        // before the poll makes it return at once, so a new transfer is not left waiting.
        curl_multi_poll(m_pool->multi.get(), nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
}

} // namespace engine
