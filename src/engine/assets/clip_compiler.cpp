/*
 * Turns the XML definition of a clip into a Timeline. A Compiler serves one timeline: instance()
 * binds the parameters, extend() and build() walk down the chain of bases, and add_children()
 * turns the elements into placements. Nested uses and inline clips get a Compiler of their own,
 * one level deeper, whereas groups stay with the current one and share its labels and frames.
 * Start and jump targets are kept as text until finish(), when the labels are known.
 */
#include "engine/assets/clip_compiler.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/assets/clip_library.h"
#include "engine/assets/placement_reader.h"
#include "engine/display/clip.h"
#include "engine/files.h"

namespace pendrake {
namespace {

constexpr std::string_view CLIP_ATTRIBUTES = "name params base frames start play button mouse flatten";

// Frames count from 1, and the clamp keeps the cast to int within range: 0 gives 1 and 2.9 gives
// 2.
int frame_number(double value) { return static_cast<int>(std::clamp(value, 1.0, 1e6)); }

/// The content that a <use>, or a clip with a base, hands to the clip that it builds on.
struct Filling {
    Element content;
    /// What a <slot/> inside that content stands for.
    Filling* outer = nullptr;
    bool placed = false;
};

/// Builds one timeline, and through others of its kind the timelines of the clips in it.
class Compiler {
public:
    Compiler(ClipLibrary& library, int depth) : library_(library), depth_(depth) {
        if (depth > DEEPEST_NESTING) throw DataError("clips are nested too deeply");
    }

    /// The named clip, with the parameters and the content that `user` gives it.
    TimelinePtr instance(std::string_view name, const Element& user, Filling* outer) {
        const Element definition = bind(name, user);
        std::string key(name);
        // Only parameters that the user sets go into the key, in the map's sorted order: w="40" on
        // the clip box gives "box w=40". Defaults can stay out, since they follow from the
        // definition and the parameters already in the key.
        for (const auto& [parameter, value] : definition.variables()) {
            if (user.has(parameter.c_str())) key += fmt::format(" {}={}", parameter, value);
        }
        const auto is_key = [](const Element& child) { return child.tag() == "key"; };
        // Content or playback attributes from the user change the timeline itself, so such a
        // timeline is built afresh and not stored. Keys do not count, as add_children() skips
        // them.
        const bool shared = std::ranges::all_of(user.children(), is_key) && !user.has("frames") && !user.has("play") &&
                            !user.has("start") && !user.has("button");
        if (const auto known = library_.compiled().find(key); shared && known != library_.compiled().end()) {
            return known->second;
        }

        timeline_->name = name;
        extend(definition, user, outer);
        if (shared) library_.compiled()[key] = timeline_;
        return finish();
    }

private:
    /// A clip's definition with its parameters set, from `user` or else from their defaults.
    Element bind(std::string_view name, const Element& user) const {
        const pugi::xml_node node = library_.definition(name);
        Variables variables;
        std::istringstream list(node.attribute("params").value());
        for (std::string item; list >> item;) {
            // Without an equals sign the minimum picks the last character, so the default after it
            // is empty. With "w=10 h={w*2}", h becomes 20, since a default can use the parameters
            // to its left.
            const std::size_t sign = std::min(item.find('='), item.size() - 1);
            const std::string parameter = item.substr(0, item.find('='));
            variables[parameter] = user.has(parameter.c_str()) ? user.text(parameter.c_str())
                                                               : substitute(item.substr(sign + 1), variables);
        }
        std::string known = fmt::format("{} {} clip", CHILD_ATTRIBUTES, CLIP_ATTRIBUTES);
        for (const auto& [parameter, value] : variables) known += " " + parameter;
        user.allow_only(known);
        return {node, std::move(variables)};
    }

    /// Builds the definition, with the user's content in its slot or else on top.
    void extend(const Element& definition, const Element& user, Filling* outer) {
        Filling filling{user, outer};
        try {
            if (!definition.has("base")) definition.allow_only(CLIP_ATTRIBUTES);
            build(definition, &filling);
            // Read after build(), so that the clip's own setting wins over the one that its base
            // has left in the timeline.
            timeline_->takes_pointer = definition.flag("mouse").value_or(timeline_->takes_pointer);
            timeline_->flatten = definition.flag("flatten").value_or(timeline_->flatten);
        } catch (const DataError& error) {
            throw DataError(fmt::format("clip {}: {}", definition.text("name"), error.what()));
        }
        if (!filling.placed) add_children(user, *timeline_, {}, outer);
        read_playback(user);
    }

    void build(const Element& clip, Filling* filling) {
        if (clip.has("base")) {
            // Bases are built by this same Compiler and so do not pass the check in its
            // constructor; a clip that is its own base ends here instead of recursing forever.
            if (++depth_ > DEEPEST_NESTING) clip.fail("is its own base");
            // The clip is the user of its base: its children fill the base's slot, and a slot
            // among them stands for `filling`.
            return extend(bind(clip.text("base"), clip), clip, filling);
        }
        add_children(clip, *timeline_, {}, filling);
        read_playback(clip);
    }

    void read_playback(const Element& clip) {
        if (const auto frames = clip.number("frames")) timeline_->frames = frame_number(*frames);
        if (clip.has("start")) start_ = clip.text("start");
        // The index is cast straight to Timeline::Play, so the order of these words must be that
        // of the enum.
        if (const auto play = clip.choice("play", {"no", "once", "loop"})) timeline_->play = Timeline::Play{*play};
        timeline_->is_button = clip.flag("button").value_or(timeline_->is_button);
    }

    /// `holder` is the timeline itself or one of its groups; `span` is that of the <frame> being read, if any.
    void add_children(const Element& parent, Timeline& holder, std::optional<Placement::Span> span, Filling* filling) {
        for (const Element& child : parent.children()) {
            if (child.tag() == "key" || read_mark(child)) continue;
            if (child.tag() == "slot") {
                if (!filling) continue;
                filling->placed = true;
                // Passing `outer` makes a slot inside the content stand for the next content out;
                // with `filling` it would insert itself without end.
                add_children(filling->content, holder, span, filling->outer);
            } else if (child.tag() == "frame") {
                add_children(child, holder, next_span(child), filling);
            } else {
                Placement placement = read_placement(child, factory_of(child, filling));
                placement.is_group = child.tag() == "group";
                if (span && placement.spans.empty()) placement.spans = {*span};
                holder.placements.push_back(std::move(placement));
            }
        }
    }

    Placement::Span next_span(const Element& frame) {
        frame.allow_only("label count");
        // With nothing framed yet, a plain frame takes 1 to 1, and a following one with a count of
        // 3 takes 2 to 4. The count runs on through bases, slots and groups.
        const Placement::Span span{framed_ + 1, framed_ + frame_number(frame.number("count").value_or(1))};
        framed_ = span.last;
        timeline_->frames = std::max(timeline_->frames, framed_);
        if (frame.has("label")) timeline_->labels[frame.text("label")] = span.first;
        return span;
    }

    bool read_mark(const Element& mark) {
        if (mark.tag() != "label" && mark.tag() != "stop" && mark.tag() != "jump") return false;
        const int frame = frame_number(mark.required_number("at"));
        if (mark.tag() == "label") timeline_->labels[mark.text("name")] = frame;
        if (mark.tag() == "stop") timeline_->stops.insert(frame);
        if (mark.tag() == "jump") jumps_.emplace_back(frame, mark.text("to"));
        return true;
    }

    NodeFactory factory_of(const Element& child, Filling* filling) {
        if (NodeFactory leaf = read_leaf(child, library_)) return leaf;
        return [timeline = timeline_of(child, filling)] { return Clip::create(timeline); };
    }

    TimelinePtr timeline_of(const Element& child, Filling* filling) {
        if (child.tag() == "use") return Compiler(library_, depth_ + 1).instance(child.text("clip"), child, filling);
        if (child.tag() == "clip") {
            if (!child.has("base")) child.allow_only(fmt::format("{} {}", CHILD_ATTRIBUTES, CLIP_ATTRIBUTES));
            Compiler nested(library_, depth_ + 1);
            nested.timeline_->name = timeline_->name;
            nested.build(child, filling);
            return nested.finish();
        }
        if (child.tag() != "group") child.fail("is nothing that a clip can hold");
        child.allow_only(CHILD_ATTRIBUTES);
        // The pointer is copied, since nested groups add to groups_ and may move its elements.
        const auto group = groups_.emplace_back(std::make_shared<Timeline>(Timeline{.name = timeline_->name}));
        add_children(child, *group, {}, filling);
        return group;
    }

    int frame_named(const std::string& label_or_number) const {
        const auto label = timeline_->labels.find(label_or_number);
        // A label wins over a number. An unknown word throws, as evaluate() gets no variables
        // here.
        return label != timeline_->labels.end() ? label->second : frame_number(evaluate(label_or_number));
    }

    TimelinePtr finish() {
        timeline_->start = frame_named(start_);
        for (const auto& [frame, target] : jumps_) timeline_->jumps[frame] = frame_named(target);
        // Only now is the number of frames final, as elements that come after a group can still
        // raise it.
        for (const auto& group : groups_) group->frames = timeline_->frames;
        return timeline_;
    }

    ClipLibrary& library_;
    int depth_;
    std::shared_ptr<Timeline> timeline_ = std::make_shared<Timeline>();
    std::vector<std::shared_ptr<Timeline>> groups_;
    /// How many frames the <frame> elements have taken so far.
    int framed_ = 0;
    /// These may name labels that have not been read yet.
    std::string start_ = "1";
    std::vector<std::pair<int, std::string>> jumps_;
};

}  // namespace

TimelinePtr compile_clip(ClipLibrary& library, std::string_view name) {
    // An empty user leaves each parameter at its default, so the result is stored under the bare
    // name, where ClipLibrary::timeline() looks for it.
    return Compiler(library, 0).instance(name, Element({}, {}), nullptr);
}

}  // namespace pendrake
