// The bell through libcanberra: a context made at the first ring, each
// sound with its own id so that the last can be waited for.
#include "desktop_bell.h"

#include <thread>

#include <canberra.h>

DesktopBell::~DesktopBell()
{
    if (context_ != nullptr) {
        ca_context_destroy(context_);
    }
}

void DesktopBell::Ring()
{
    if (context_ == nullptr && !unavailable_) {
        unavailable_ = ca_context_create(&context_) != CA_SUCCESS;
        ca_proplist *application = nullptr;
        if (!unavailable_ && ca_proplist_create(&application) == CA_SUCCESS) {
            ca_proplist_sets(application, CA_PROP_APPLICATION_NAME, "LED Resistor Calculator");
            ca_proplist_sets(application, CA_PROP_APPLICATION_ID, "org.example.led_resistor_calculator");
            ca_context_change_props_full(context_, application);
            ca_proplist_destroy(application);
        }
    }
    if (unavailable_) {
        return;
    }
    ca_proplist *sound = nullptr;
    if (ca_proplist_create(&sound) != CA_SUCCESS) {
        return;
    }
    ca_proplist_sets(sound, CA_PROP_EVENT_ID, "bell");
    ca_proplist_sets(sound, CA_PROP_EVENT_DESCRIPTION, "Beep");
    // An error (no sound server, no theme) leaves the beep silent, as an X
    // server with its bell turned off would.
    ca_context_play_full(context_, ++lastId_, sound, nullptr, nullptr);
    ca_proplist_destroy(sound);
}

void DesktopBell::LetRingOut(std::chrono::milliseconds most)
{
    if (context_ == nullptr) {
        return;
    }
    constexpr std::chrono::milliseconds kPoll{10};
    const auto deadline = std::chrono::steady_clock::now() + most;
    int playing = 0;
    while (ca_context_playing(context_, lastId_, &playing) == CA_SUCCESS && playing != 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPoll);
    }
}
