#pragma once

#include <string>

namespace Korvane {

// What the game asks of the phone's operating system beyond the engine. On Android it is
// the Java bridge; elsewhere a desktop stand-in.
class PlatformBridge {
  public:
    virtual ~PlatformBridge() = default;
    // The game's identifier in the store.
    static constexpr const char* APPLICATION_ID = "com.varnel.elemix";

    // Opens the Wi-Fi settings screen. False when the platform could not.
    virtual bool OpenWifiSettings() = 0;
    // Opens the game's page in the store. False (logged) when the platform could not; a
    // platform without a store says so.
    virtual bool OpenStorePage();
};

// The desktop stand-in: opens the system's network settings where it knows how (fixed
// programs and arguments, never a shell), else writes a line to the log.
class DesktopPlatformBridge : public PlatformBridge {
  public:
    // The store's web page of the game: a fixed address, built from APPLICATION_ID only.
    static std::string StorePageAddress();

    bool OpenWifiSettings() override;
    // Opens StorePageAddress() with the system's URL opener.
    bool OpenStorePage() override;
};

}  // namespace Korvane
