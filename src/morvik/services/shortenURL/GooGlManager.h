#pragma once

#include "morvik/data/records/ObjectRecord.h"
#include "morvik/data/values/PropertyBag.h"
#include "platform/web/WebLoader.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvik {

/// Shortens web addresses through a web service and remembers the results across runs.
/// Making one makes it the current one, for the whole run.
class GooGlManager : public virtual platform::Object {
public:
    /// A place that holds an address: the long one at once, and the short one when it is known.
    struct Binding {
        std::string property;
        std::shared_ptr<PropertyBag> target;
    };

    /// Every use is also a `retry`.
    static GooGlManager& CURRENT_MANAGER();

    /// `host` is the service's root address. With `isDebug`, failures are thrown in place of being logged.
    GooGlManager(std::string_view host, std::string_view key, bool isDebug = false);

    bool isCompleted() const { return _pendingUrlList.empty(); }

    /// The first call for an address returns it as it is, and only that call's bindings are kept.
    /// Later calls return the short address once it is known.
    std::string getShortenURL(const std::string& url, std::vector<Binding> bindObjectList = {});

    /// Asks again for what is pending, at most once a minute.
    void retry();

protected:
    void onCreated() override;

private:
    struct Entry {
        std::string address; // the short one, once it is known
        std::vector<Binding> bindings;
    };

    void insert(std::size_t position);
    void resolveFromRecord(const std::string& url);
    void request(const std::string& url);
    void completeHandler();
    void failureHandler();
    void finish(const std::string& url, const std::string& shortUrl);
    void bind(const std::string& url) const;
    void reportFailure(const std::string& message) const;
    std::size_t positionOf(const std::string& url) const;

    std::string _url;
    bool _isDebug;
    std::optional<platform::Date> _lastRetryDate;
    ObjectRecord _records{"LOCAL_GOO_GL"};
    std::shared_ptr<platform::WebLoader> _loader = platform::create<platform::WebLoader>();
    std::map<std::string, Entry> _urlList;
    std::vector<std::string> _pendingUrlList;
    std::string _requestedUrl; // of the last request
};

} // namespace morvik
