#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/notifications/noti_type.h"

namespace services {

// The authored channel and slot configuration of the notifications: one entry per
// schedule slot it serves. Fields the game does not read are kept for the phone
// builds' channel setup.
class NotificationConfig {
  public:
    struct NotiData {
        std::string channelID;
        std::string channelName;
        std::string channelDes;
        bool canShowBadge = true;
        bool canBypassDnd = false;
        bool enableLights = false;
        bool enableVibration = true;
        std::vector<int64_t> virationPattern;
        int explicitID = 0;
        std::string title;
        std::string content;
        std::string group;
        std::string smallIconName;
        std::string largeIconName;
        NotiType notiType = NotiType::NONE;

        const std::string& ChannelID() const { return channelID; }
        const std::string& ChannelName() const { return channelName; }
        const std::string& ChannelDes() const { return channelDes; }
        const std::string& SmallIconName() const { return smallIconName; }
        const std::string& LargeIconName() const { return largeIconName; }
        NotiType GetNotiType() const { return notiType; }
    };

    std::vector<NotiData> dataList;

    // The first entry serving `type`, or none.
    const NotiData* FindByType(NotiType type) const;
};

}  // namespace services
