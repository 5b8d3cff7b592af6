#pragma once

#include <functional>
#include <memory>
#include <string>

// An overlay view that stands in for a real ad when no native SDK runs: a scene object with a text label at
// "Node/Text" and, for the video view, a close button at "Node/CloseButton".
class VexaAdOverlayView {
public:
    virtual ~VexaAdOverlayView() = default;

    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;
    // Sets the label's text; false when the view has no label.
    virtual bool SetText(const std::string& text) = 0;
    // Makes `onClick` the click listener this view keeps on its close button, replacing the one it set before
    // (an empty one removes it); false when the view has no close button. May be called from inside the listener
    // while it runs.
    virtual bool SetCloseListener(std::function<void()> onClick) = 0;
};

// Finds the overlay views for the simulated ads.
class VexaAdOverlayProvider {
public:
    using Done = std::function<void(std::shared_ptr<VexaAdOverlayView> view, const std::string& errorMessage)>;

    virtual ~VexaAdOverlayProvider() = default;

    // Answers `done` with the ad object configured under `adObjectKey` in the ad group, used as it is; or,
    // when none is configured, with a hidden instance of the view template at `templatePath` placed under the
    // UI form root and covering it. A template that cannot be loaded answers null and the loader's message.
    // The answer may come later (templates load asynchronously).
    virtual void LoadView(const std::string& adObjectKey, const std::string& templatePath, Done done) = 0;
};
