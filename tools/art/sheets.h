#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "sources.h"

namespace pendrake::art {

/// One picture of a sheet, as an SVG document that holds all that it uses and nothing else. So an edit changes the
/// documents of only those pictures that look different for it.
struct Drawing {
    std::string name;
    std::string svg;
    Rect box;
    /// The box with its bleed, in whole units.
    Box area;
    std::vector<double> slice;
    int strip_height = 0;
    std::string file;
};

/// Reads sheets, and the sheets that they import, each once.
class Sheets {
public:
    explicit Sheets(const Sources& sources);
    ~Sheets();

    std::vector<Drawing> drawings(const fs::path& name);

private:
    struct Sheet;
    class Extraction;

    const Sheet& load(const fs::path& name);

    const Sources& sources_;
    std::map<fs::path, std::unique_ptr<Sheet>> loaded_;
};

}  // namespace pendrake::art
