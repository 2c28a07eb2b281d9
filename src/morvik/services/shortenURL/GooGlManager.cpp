/*
 * Replaces long web addresses with short ones and writes them into bound properties.
 * `getShortenURL` registers an address and hands it to `insert`, which answers from the stored
 * records or, if the loader is free, asks the service. Both ways end in `finish`, which updates
 * the entry, rebinds it and passes on to the next pending address. Failed addresses stay pending
 * until a later pass or `retry` reaches them.
 */
#include "morvik/services/shortenURL/GooGlManager.h"

#include "platform/core/Encoding.h"
#include "platform/core/Global.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/host/Clock.h"
#include "platform/host/Host.h"

#include <fmt/core.h>

#include <algorithm>

namespace morvik {

namespace {

constexpr double RETRY_PAUSE_MILLISECONDS = 60000;

platform::Global<std::shared_ptr<GooGlManager>> currentShortener;

/// An address as a message may name it: a query or a fragment may hold what is nobody else's business.
std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

} // namespace

GooGlManager& GooGlManager::CURRENT_MANAGER() {
    if (!*currentShortener) {
        throw platform::Error("Not declare shorten url manager.");
    }
    (*currentShortener)->retry();
    return **currentShortener;
}

// Nothing is put between `host` and the path, so `host` must end in a slash.
GooGlManager::GooGlManager(std::string_view host, std::string_view key, bool isDebug)
    : _url(fmt::format("{}urlshortener/v1/url?key={}", host, platform::percentEncode(key))), _isDebug(isDebug) {
    if (*currentShortener) {
        throw platform::Error();
    }
    _loader->addEventListener(platform::Event::COMPLETE, this, &GooGlManager::completeHandler);
    _loader->addEventListener(platform::ErrorEvent::IO_ERROR, this, &GooGlManager::failureHandler);
}

// Registration waits for this hook because no shared pointer owns the object while its constructor
// runs. The current pointer then keeps it alive.
void GooGlManager::onCreated() {
    currentShortener = platform::shared(this);
}

std::string GooGlManager::getShortenURL(const std::string& url, std::vector<Binding> bindObjectList) {
    // A new entry starts with the long address as its own. For a known one, the bindings passed in
    // are discarded.
    const auto [entry, isNew] = _urlList.try_emplace(url, Entry{url, std::move(bindObjectList)});
    if (!isNew) {
        return entry->second.address;
    }
    // The long address is bound first, since `insert` may find a record and bind the short one at
    // once. Even then this call returns the long one.
    bind(url);
    _pendingUrlList.push_back(url);
    insert(_pendingUrlList.size() - 1);
    return url;
}

void GooGlManager::retry() {
    const platform::Date now = platform::host().clock().now();
    // At exactly 60000 milliseconds it is still too soon; one more is needed. Only a pass that
    // really starts moves the date.
    const bool isTooSoon = _lastRetryDate && now.time - _lastRetryDate->time <= RETRY_PAUSE_MILLISECONDS;
    if (isCompleted() || _loader->isLoading() || isTooSoon) {
        return;
    }
    _lastRetryDate = now;
    // Runs backwards because `insert` may erase from its position onwards; the lower positions
    // still to come keep their meaning.
    for (std::size_t position = _pendingUrlList.size(); position-- > 0;) {
        insert(position);
    }
}

void GooGlManager::insert(std::size_t position) {
    if (position >= _pendingUrlList.size()) {
        return;
    }
    // A copy, because `finish` erases this element from the list while still using the address.
    const std::string url = _pendingUrlList[position];
    if (_records.hasProperty(url)) {
        resolveFromRecord(url);
    } else if (!_loader->isLoading()) {
        request(url);
    }
}

void GooGlManager::resolveFromRecord(const std::string& url) {
    const platform::Value stored = _records.getProperty(url, nullptr);
    // A record that is no usable text, or merely repeats the address, is removed. The address
    // stays pending and is not requested in this same call, but a later one finds no record and
    // can ask the service.
    if (stored.isText() && stored.toBool() && stored != url) {
        finish(url, stored.toText());
    } else {
        _records.removeProperty(url);
    }
}

void GooGlManager::request(const std::string& url) {
    _requestedUrl = url;
    _loader->load({.url = _url,
                   .method = "POST",
                   .contentType = "application/json",
                   .body = platform::toJson(platform::Value::Map{{"longUrl", url}})});
    if (_isDebug) {
        platform::logLine("[Morvik] Start Request a URL Shorten:", withoutQuery(url),
                          ". Pending:", _pendingUrlList.size());
    }
}

void GooGlManager::completeHandler() {
    const platform::Value reply = platform::parseJson(_loader->data());
    const std::string* shortUrl = reply["id"].text();
    // An incomplete reply changes nothing: the address stays pending for a later `retry`.
    if (!shortUrl || shortUrl->empty() || !reply["longUrl"].isText()) {
        return;
    }
    // The service may spell the long address its own way, so the reply completes the one that was asked for.
    const std::string url = _requestedUrl;
    // `finish` may start the next request and overwrite `_requestedUrl`, so the record is stored
    // under the local copy.
    finish(url, *shortUrl);
    _records.setProperty(url, *shortUrl);
}

void GooGlManager::failureHandler() {
    reportFailure("Fail to Shortener a URL.");
    // The failed address keeps its place and the next one is tried. With `_isDebug` the report
    // throws first, so this step is not reached.
    insert(positionOf(_requestedUrl) + 1);
}

void GooGlManager::finish(const std::string& url, const std::string& shortUrl) {
    _urlList.at(url).address = shortUrl;
    bind(url);
    // Noted before erasing, as the follower then takes this place: finishing b in a, b, c gives
    // position 1, which is now c.
    const std::size_t position = positionOf(url);
    std::erase(_pendingUrlList, url);
    if (_isDebug) {
        platform::logLine("[Morvik] Success Shorten a URL. Remaining:", _pendingUrlList.size());
    }
    insert(position);
}

// Runs once with the long address and again with the short one. When logging, a failed binding
// does not stop the others; with `_isDebug` the first failure ends the loop.
void GooGlManager::bind(const std::string& url) const {
    const Entry& entry = _urlList.at(url);
    const std::string failure = "Fail to Bind a Shorten URL: " + std::string(withoutQuery(url));
    // The bindings are fixed by the first call for the address, and the map keeps its entries.
    for (const Binding& binding : entry.bindings) {
        if (!binding.target) {
            reportFailure(failure + " without an object.");
            continue;
        }
        try {
            binding.target->set(binding.property, entry.address);
        } catch (const platform::Error&) {
            const bool hasKey = binding.target->hasOwnProperty(binding.property);
            reportFailure(failure + (hasKey ? " to an object." : " without the key: " + binding.property + "."));
        }
    }
}

void GooGlManager::reportFailure(const std::string& message) const {
    if (_isDebug) {
        throw platform::Error(message);
    }
    platform::logLine("[WARNING]", message);
}

// Gives the list's size for an address that is not pending, which `insert` ignores.
std::size_t GooGlManager::positionOf(const std::string& url) const {
    return static_cast<std::size_t>(std::ranges::find(_pendingUrlList, url) - _pendingUrlList.begin());
}

} // namespace morvik
