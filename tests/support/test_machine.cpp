#include "support/test_machine.h"

#include <cstdlib>

#include "engine/render/view.h"

namespace pendrake {

Bundle& test_bundle() {
    static Bundle bundle(Bundle::locate());
    return bundle;
}

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "pendrake-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TestMachine::wait_frames(int count) {
    for (int i = 0; i < count; ++i) scheduler.run_until(scheduler.next_frame_time());
}

void TestMachine::click(Point point) {
    stage.pointer_down(point);
    stage.pointer_up(point);
}

void TestMachine::shot(const std::filesystem::path& file) const {
    Rasterizer rasterizer;
    write_png(View(1024, 768).photograph(stage.root(), rasterizer), file);
}

}  // namespace pendrake
