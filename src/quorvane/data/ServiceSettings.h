#pragma once

#include "morvik/services/api/facebook/FacebookHosts.h"
#include "morvik/services/api/twitter/TwitterHosts.h"

#include <string>
#include <string_view>

namespace quorvane {

/// What a publisher supplies to switch the online services on; see docs/services.md. An empty text means
/// "not set up". A host is a root address that ends in "/".
struct ServiceSettings {
    struct Scripts {
        std::string promotion;
        std::string ratingStatistics;
        std::string rating;
        std::string feedback;
        std::string adMediation;
    } scripts;

    struct Pages {
        std::string download;
        std::string feedbackForm;
        std::string site;
        std::string moreGames;
    } pages;

    struct Facebook {
        std::string appId;
        std::string appSecret;
        morvik::FacebookHosts hosts;
    } facebook;

    struct Twitter {
        morvik::TwitterHosts hosts;
    } twitter;

    struct Shortener {
        std::string host;
        std::string apiKey;
    } shortener;

    struct Promotion {
        /// The file-hosting service that holds the logos.
        std::string logoHost;
    } promotion;

    struct Admob {
        std::string androidUnitId;
        std::string iosUnitId;
    } admob;

    struct ChartBoost {
        std::string androidAppId;
        std::string androidSignature;
        std::string iosAppId;
        std::string iosSignature;
    } chartBoost;

    struct Vungle {
        std::string androidAppId;
        std::string iosAppId;
    } vungle;

    /// Reads the text of a services.json; what it leaves out keeps its default. Throws an `Error` that names
    /// the place of a fault, and never quotes a value, which may be a secret.
    static ServiceSettings parse(std::string_view json);

    /// The settings of this run; the defaults until others are installed.
    static const ServiceSettings& current();
    /// Makes these the settings of this run, for the game and the framework. Call it before the game starts.
    void install() const;
};

} // namespace quorvane
