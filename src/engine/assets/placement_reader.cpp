/*
 * Turns one child element of a clip's art into what is needed to make and animate its node.
 * `read_leaf` picks the function that makes the bare node, and `read_placement` wraps such a
 * function in another that applies the name, properties, look and flags, then adds the frames and
 * tracks. Attributes are evaluated while reading, and the functions capture the results, so they
 * can run later without the element, each run making a new node.
 */
#include "engine/assets/placement_reader.h"

#include <fmt/core.h>

#include <limits>
#include <sstream>

#include "engine/assets/clip_library.h"
#include "engine/assets/xml.h"
#include "engine/display/text_field.h"

namespace pendrake {
namespace {

// The order matters, since a later row overwrites an earlier one. "scale" fills both axes and
// comes before "sx" and "sy": scale 2 with sx 3 gives 3 across and 2 down.
constexpr std::pair<const char*, Property> PROPERTY_ATTRIBUTES[] = {
    {"x", Property::x},
    {"y", Property::y},
    {"scale", Property::scale_x},
    {"scale", Property::scale_y},
    {"sx", Property::scale_x},
    {"sy", Property::scale_y},
    {"rotation", Property::rotation},
    {"alpha", Property::alpha},
    {"shine", Property::shine},
};

// An absent attribute gets no entry, so the node keeps its own value for that property.
std::map<Property, double> read_properties(const Element& element) {
    std::map<Property, double> values;
    for (const auto& [attribute, property] : PROPERTY_ATTRIBUTES) {
        if (const auto value = element.number(attribute)) values[property] = *value;
    }
    return values;
}

// Keys are written per frame but tracks run per property, so a key with both x and alpha adds one
// entry to each of two tracks. A property that no key names gets no track.
std::vector<Track> read_tracks(const Element& element) {
    std::map<Property, std::vector<Track::Key>> keys;
    for (const Element& key : element.children()) {
        if (key.tag() != "key") continue;
        key.allow_only("at ease x y scale sx sy rotation alpha shine");
        const auto ease = key.has("ease") ? ease_named(key.text("ease")) : Ease::linear;
        if (!ease) key.fail("knows no ease " + key.text("ease"));
        for (const auto& [property, value] : read_properties(key)) {
            keys[property].push_back({key.required_number("at"), value, *ease});
        }
    }
    std::vector<Track> tracks;
    for (auto& [property, list] : keys) {
        // Keys may be written in any order. The sort is stable, so two on the same frame keep the
        // order in which they were written.
        std::ranges::stable_sort(list, {}, &Track::Key::frame);
        tracks.push_back({property, std::move(list)});
    }
    return tracks;
}

// "1-5,8,12-" gives the spans 1 to 5, 8 to 8, and 12 to the largest int. The first dash in an item
// divides it, so a bound cannot itself contain a minus. An empty text gives no spans.
std::vector<Placement::Span> read_spans(const Element& element) {
    // Clamped before the cast, because converting a double that does not fit an int is undefined.
    // The cast drops fractions.
    const auto frame = [](const std::string& text) { return static_cast<int>(std::clamp(evaluate(text), 0.0, 1e6)); };
    std::vector<Placement::Span> spans;
    std::istringstream list(element.text("in"));
    for (std::string item; std::getline(list, item, ',');) {
        const std::size_t dash = item.find('-');
        const int first = frame(item.substr(0, dash));
        if (dash == std::string::npos) {
            spans.push_back({first, first});
        } else {
            spans.push_back(
                {first, dash + 1 == item.size() ? std::numeric_limits<int>::max() : frame(item.substr(dash + 1))});
        }
    }
    return spans;
}

// The numbers are x, y, width and height. `parse_numbers` stops at the first thing it cannot read,
// so "0 0 64 a" counts as three numbers and fails here.
std::optional<Rect> read_crop(const Element& element) {
    if (!element.has("crop")) return std::nullopt;
    const std::vector<double> numbers = parse_numbers(element.text("crop"));
    if (numbers.size() != 4) element.fail("needs four numbers to crop by");
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

NodeFactory sprite_of(ArtworkPtr artwork) {
    return [artwork = std::move(artwork)] { return std::make_shared<Sprite>(artwork); };
}

NodeFactory read_text(const Element& element, const ClipLibrary& library) {
    element.allow_only(fmt::format("{} {} style w h", CHILD_ATTRIBUTES, TEXT_ATTRIBUTES));
    return
        [style = library.style(element, "style"), width = element.required_number("w"),
         height = element.required_number("h"), text = substitute(element.node().text().get(), element.variables())] {
            auto field = std::make_shared<TextField>(style, width, height);
            field->set_text(text);
            return field;
        };
}

// A rect has its corner at the origin while an ellipse is built around it, so the same x and y
// place the two differently.
NodeFactory read_shape(const Element& element) {
    element.allow_only(fmt::format("{} w h fill radius", CHILD_ATTRIBUTES));
    const Rect box{0, 0, element.required_number("w"), element.required_number("h")};
    Polygon outline = element.tag() == "rect" ? rectangle(box, element.number("radius").value_or(0))
                                              : ellipse(Rect::around({}, box.w, box.h));
    return sprite_of(Artwork::of(make_fill(element.color("fill").value_or(WHITE), std::move(outline))));
}

}  // namespace

// The result has to be tested before it goes to `read_placement`, which calls its maker unchecked;
// an empty std::function throws when called.
NodeFactory read_leaf(const Element& element, const ClipLibrary& library) {
    if (element.tag() == "text") return read_text(element, library);
    if (element.tag() == "rect" || element.tag() == "ellipse") return read_shape(element);
    if (element.tag() != "picture") return nullptr;
    element.allow_only(fmt::format("{} src w h", CHILD_ATTRIBUTES));
    return sprite_of(library.pictures().get(element.text("src"), element.number("w"), element.number("h")));
}

Placement read_placement(const Element& element, NodeFactory create) {
    const Look look{element.color("tint").value_or(WHITE), element.flag("grey").value_or(false),
                    element.choice("blend", {"normal", "add"}) == 1};
    auto create_placed = [create = std::move(create), name = element.text("name"), values = read_properties(element),
                          look, crop = read_crop(element), visible = element.flag("visible").value_or(true),
                          mouse = element.flag("mouse").value_or(true), mask = element.flag("mask").value_or(false),
                          flatten = element.flag("flatten").value_or(false)] {
        NodePtr node = create();
        node->set_name(name);
        // These are starting values. Where a track moves the same property, `Clip::show_frame`
        // overwrites them right after the child is placed.
        for (const auto& [property, value] : values) node->set(property, value);
        node->set_look(look);
        node->set_crop(crop);
        node->set_visible(visible);
        node->set_is_mask(mask);
        // These two are touched only when they differ from the default. A clip has already set
        // both from its timeline in `Clip::create`, and passing the defaults on would undo that.
        if (!mouse) node->set_mouse_enabled(false);
        if (flatten) node->set_flatten(true);
        return node;
    };
    return {std::move(create_placed), read_spans(element), read_tracks(element)};
}

}  // namespace pendrake
