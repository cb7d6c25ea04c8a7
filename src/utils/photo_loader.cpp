#include "utils/photo_loader.h"

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/display/sprite.h"

namespace pendrake {

PhotoLoader::PhotoLoader(const Machine& machine)
    : clip_(Clip::create("PhotoLoader")),
      pictures_(clip_->add(Clip::create("pictures"))),
      spinner_(clip_->add(machine.bundle.make("PhotoSpiner"))),
      loader_(machine) {
    spinner_->set_visible(false);
}

void PhotoLoader::init(std::string url, int width, int height) {
    // A slow picture of the former user must not arrive over the new one's.
    if (url != photo_url_) loader_.cancel();
    photo_url_ = std::move(url);
    photo_width_ = width;
    photo_height_ = height;
    photo_loaded_ = false;
}

void PhotoLoader::photo_load() {
    if (std::exchange(photo_loaded_, true)) return;
    const bool loadable = !photo_url_.empty() && photo_url_.substr(photo_url_.rfind('.') + 1) != "gif";
    spinner_->set_position({std::ceil(photo_width_ / 2.0), std::ceil(photo_height_ / 2.0)});
    spinner_->set_visible(loadable);
    pictures_->set_visible(false);
    if (!loadable) return;

    // A picture that cannot be had leaves the box as it was before the load, with whatever the owner drew under it.
    loader_.picture_load(
        photo_url_,
        [this](const BitmapPtr& image) {
            update_photo(image);
            send(PHOTO_LOADED, {image});
        },
        [this] { spinner_->set_visible(false); });
}

void PhotoLoader::update_photo(const BitmapPtr& image) {
    const Rect box{0, 0, 1.0 * photo_width_, 1.0 * photo_height_};
    // The white ground hides whatever was shown before, so that need not be kept.
    photo_unload();
    pictures_->set_crop(box);
    pictures_->add(Sprite::shape(WHITE, rectangle(box)));
    const bool wide = image->height() < image->width();
    pictures_->add(Sprite::photo(image))->set_scale(wide ? box.h / image->height() : box.w / image->width());
    spinner_->set_visible(false);
    pictures_->set_visible(true);
}

void PhotoLoader::photo_unload() { pictures_->remove_children(); }

}  // namespace pendrake
