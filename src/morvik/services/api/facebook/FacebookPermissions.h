#pragma once

#include <string_view>

namespace morvik {

/// Permissions for the scope of a login: those that let an application act for the user or read private data.
struct FacebookExtendedPermission {
    static constexpr std::string_view ads_management = "ads_management";
    static constexpr std::string_view ads_read = "ads_read";
    static constexpr std::string_view create_event = "create_event";
    static constexpr std::string_view create_note = "create_note";
    static constexpr std::string_view email = "email";
    static constexpr std::string_view export_stream = "export_stream";
    static constexpr std::string_view manage_friendlists = "manage_friendlists";
    static constexpr std::string_view manage_notifications = "manage_notifications";
    static constexpr std::string_view manage_pages = "manage_pages";
    static constexpr std::string_view photo_upload = "photo_upload";
    static constexpr std::string_view publish_actions = "publish_actions";
    static constexpr std::string_view publish_checkins = "publish_checkins";
    static constexpr std::string_view read_friendlists = "read_friendlists";
    static constexpr std::string_view read_insights = "read_insights";
    static constexpr std::string_view read_mailbox = "read_mailbox";
    static constexpr std::string_view read_page_mailboxes = "read_page_mailboxes";
    static constexpr std::string_view read_requests = "read_requests";
    static constexpr std::string_view read_stream = "read_stream";
    static constexpr std::string_view rsvp_event = "rsvp_event";
    static constexpr std::string_view share_item = "share_item";
    static constexpr std::string_view sms = "sms";
    static constexpr std::string_view status_update = "status_update";
    static constexpr std::string_view video_upload = "video_upload";
    static constexpr std::string_view xmpp_login = "xmpp_login";
};

/// Those that let it read parts of the profile.
struct FacebookUserDataPermission {
    static constexpr std::string_view user_about_me = "user_about_me";
    static constexpr std::string_view user_actions_books = "user_actions.books";
    static constexpr std::string_view user_actions_music = "user_actions.music";
    static constexpr std::string_view user_actions_news = "user_actions.news";
    static constexpr std::string_view user_actions_video = "user_actions.video";
    static constexpr std::string_view user_activities = "user_activities";
    static constexpr std::string_view user_birthday = "user_birthday";
    static constexpr std::string_view user_checkins = "user_checkins";
    static constexpr std::string_view user_education_history = "user_education_history";
    static constexpr std::string_view user_events = "user_events";
    static constexpr std::string_view user_friends = "user_friends";
    static constexpr std::string_view user_games_activity = "user_games_activity";
    static constexpr std::string_view user_groups = "user_groups";
    static constexpr std::string_view user_hometown = "user_hometown";
    static constexpr std::string_view user_interests = "user_interests";
    static constexpr std::string_view user_likes = "user_likes";
    static constexpr std::string_view user_location = "user_location";
    static constexpr std::string_view user_notes = "user_notes";
    static constexpr std::string_view user_online_presence = "user_online_presence";
    static constexpr std::string_view user_photo_video_tags = "user_photo_video_tags";
    static constexpr std::string_view user_photos = "user_photos";
    static constexpr std::string_view user_questions = "user_questions";
    static constexpr std::string_view user_relationship_details = "user_relationship_details";
    static constexpr std::string_view user_relationships = "user_relationships";
    static constexpr std::string_view user_religion_politics = "user_religion_politics";
    static constexpr std::string_view user_status = "user_status";
    static constexpr std::string_view user_subscriptions = "user_subscriptions";
    static constexpr std::string_view user_videos = "user_videos";
    static constexpr std::string_view user_website = "user_website";
    static constexpr std::string_view user_work_history = "user_work_history";
};

} // namespace morvik
