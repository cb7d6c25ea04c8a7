#pragma once

#include "engine/display/fwd.h"
#include "utils/utils.h"

namespace pendrake {

struct PhotoParams {
    std::shared_ptr<const Bitmap> image;
};

inline constexpr EventType<PhotoParams> PHOTO_LOADED{"PHOTO_LOADED"};

/// Shows a user's picture in a box, with a spinner while it loads. Sends PHOTO_LOADED for a picture that it has loaded;
/// one that fails to load takes the spinner away.
class PhotoLoader : public Emitter {
public:
    explicit PhotoLoader(const Machine& machine);

    /// For the owner to add to a clip of its own. The origin is the box's top-left corner.
    const ClipPtr& clip() const { return clip_; }

    /// Allows one new load. A picture that is shown stays.
    void init(std::string url, int width, int height);
    void photo_load();
    /// Fills the box with the picture's top-left part.
    void update_photo(const std::shared_ptr<const Bitmap>& image);
    void photo_unload();

private:
    std::string photo_url_;
    int photo_width_ = 0;
    int photo_height_ = 0;
    bool photo_loaded_ = false;

    ClipPtr clip_;
    ClipPtr pictures_;
    ClipPtr spinner_;
    Utils loader_;
};

}  // namespace pendrake
