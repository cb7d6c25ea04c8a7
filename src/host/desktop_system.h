#pragma once

#include <filesystem>

#include "engine/system.h"

namespace pendrake {

/// What the windowed and the headless machine do alike.
class DesktopSystem : public System {
public:
    explicit DesktopSystem(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}

    void open_url(const std::string& url) final;
    std::shared_ptr<Bitmap> decode_picture(std::string_view bytes) final;
    /// Saves into the data folder without asking.
    void save_file(const std::string& name, std::string text, std::function<void(SaveOutcome)> on_done) override;

protected:
    virtual void browse(const std::string& url) = 0;

private:
    std::filesystem::path data_dir_;
};

/// Throws when it cannot.
void write_png(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace pendrake
