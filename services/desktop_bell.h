// The beep where the windowing system has no bell of its own (Wayland has
// none, and Qt's Wayland plugin ignores a beep): the desktop's "bell" sound
// from the freedesktop sound theme, played through libcanberra. Without a
// sound server or a theme it stays silent, and nothing fails.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

struct ca_context;

class DesktopBell {
public:
    DesktopBell();
    ~DesktopBell();
    DesktopBell(const DesktopBell &) = delete;
    DesktopBell &operator=(const DesktopBell &) = delete;
    DesktopBell(DesktopBell &&) = delete;
    DesktopBell &operator=(DesktopBell &&) = delete;

    // Starts the bell sound and returns at once.
    void Ring();

    // Waits, at most the given time, for the last bell to finish: the
    // process is about to end, which would cut it off.
    void LetRingOut(std::chrono::milliseconds most);

private:
    struct Canberra;

    // Opens the library and makes the context at the first need.
    bool Ready();

    std::unique_ptr<Canberra> canberra_;
    ca_context *context_ = nullptr;
    bool unavailable_ = false; // no context could be made: ringing is pointless
    std::uint32_t lastId_ = 0;
};
