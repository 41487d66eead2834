/*
 * Holds one process-wide ordered list of layer names in which an id is an index and the drawing
 * value is the distance from "Default".
 */
#include "engine/ui/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {
// Every method reads or replaces this one list; it is built on first use and takes no lock.
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    if (std::find(names.begin(), names.end(), "Default") == names.end()) out.push_back("Default");
    for (const auto& n : names) {
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    // Swapping in the new list can give a name another id, so ids obtained earlier must be looked
    // up again.
    Layers() = std::move(out);
}

int SortingLayer::Add(std::string_view name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    // Appending leaves existing ids and drawing values unchanged.
    l.emplace_back(name);
    return static_cast<int>(l.size()) - 1;
}

const std::vector<std::string>& SortingLayer::layers() {
    return Layers();
}

int SortingLayer::NameToID(std::string_view name) {
    const auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    // This second search succeeds because SetLayers and Reset both keep "Default" in the list.
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return static_cast<int>(it - l.begin());
}

std::string SortingLayer::IDToName(int id) {
    return IsValid(id) ? Layers()[id] : std::string();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    return GetLayerValueFromID(NameToID(name));
}

int SortingLayer::GetLayerValueFromID(int id) {
    // Layers before Default draw below it, as in the editor's list.
    int def = static_cast<int>(std::find(Layers().begin(), Layers().end(), "Default") - Layers().begin());
    // With {"Back", "Default", "Top"}, def is 1: id 0 gives -1, id 2 gives 1 and an invalid id
    // gives 0.
    return (IsValid(id) ? id : def) - def;
}

bool SortingLayer::IsValid(int id) {
    return id >= 0 && id < static_cast<int>(Layers().size());
}

void SortingLayer::Reset() {
    Layers() = {"Default"};
}

}  // namespace engine
