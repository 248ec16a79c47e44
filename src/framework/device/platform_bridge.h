#pragma once

namespace Korvane {

// What the game asks of the phone's operating system beyond the engine. On Android it is
// the Java bridge; elsewhere a desktop stand-in.
class PlatformBridge {
  public:
    virtual ~PlatformBridge() = default;
    // Opens the Wi-Fi settings screen. False when the platform could not.
    virtual bool OpenWifiSettings() = 0;
};

// The desktop stand-in: opens the system's network settings where it knows how (fixed
// programs and arguments, never a shell), else writes a line to the log.
class DesktopPlatformBridge : public PlatformBridge {
  public:
    bool OpenWifiSettings() override;
};

}  // namespace Korvane
