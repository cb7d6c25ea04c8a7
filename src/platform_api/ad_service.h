/*
 * An abstract interface through which the game hands over its ad keys, and preloads, checks for
 * and shows an interstitial.
 */
#pragma once

#include <string>

namespace pendrake {

/// The device's advertising service.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void set_keys(const std::string& banner_key, const std::string& interstitial_key) = 0;
    virtual void preload_interstitial() = 0;
    virtual bool interstitial_ready() const = 0;
    virtual void show_interstitial() = 0;
};

}  // namespace pendrake
