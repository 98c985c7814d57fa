// A device that passes everything to another one, for benchmarks whose
// probes look at what goes through.
#pragma once

#include "platform/Device.h"

namespace zx::bench {

// Each override calls the same method of the wrapped device, and PollEvent and Present also hand
// the event or frame to the hooks Saw and Shown, which a probe overrides in a derived class.
class ForwardingDevice : public Device {
public:
    explicit ForwardingDevice(Device& inner) : inner_(inner) {}

    bool HasMouse() const override { return inner_.HasMouse(); }
    TimeUs NowUs() override { return inner_.NowUs(); }
    bool PollEvent(InputEvent& event) override {
        // An empty poll returns before Saw, so a probe never counts an event that was not
        // delivered.
        if (!inner_.PollEvent(event)) return false;
        Saw(event);
        return true;
    }
    void WaitForEvent(TimeUs deadline) override { inner_.WaitForEvent(deadline); }
    void Present(const Frame& frame) override {
        // The inner call comes first, so a clock read in Shown includes the time spent in it.
        inner_.Present(frame);
        Shown(frame);
    }
    TimeMs MinFrameIntervalMs() const override { return inner_.MinFrameIntervalMs(); }
    bool ShowsPointerItself() const override { return inner_.ShowsPointerItself(); }
    void ConfinePointer(const PointerArea& area) override { inner_.ConfinePointer(area); }
    void SetInterruptKeyEnabled(bool enabled) override { inner_.SetInterruptKeyEnabled(enabled); }
    void CloseDisplay() override { inner_.CloseDisplay(); }

protected:
    virtual void Saw(const InputEvent&) {}
    virtual void Shown(const Frame&) {}

private:
    // Not owned: the wrapped device must outlive this one.
    Device& inner_;
};

}  // namespace zx::bench
