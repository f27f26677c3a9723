#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/content_node.h"

namespace kelto {

/// Reads the plain YAML that content is written in (block maps and lists, flow lists and maps, plain and quoted
/// scalars on one line, comments) as the general YAML reader would, many times quicker. None for anything else:
/// anchors, tags, block scalars, scalars over several lines, tabs, several documents, duplicate keys and what is
/// not YAML at all, which the general reader then reads or reports.
std::optional<ContentNode> QuickRead(std::string_view text, const std::shared_ptr<const std::string>& file);

/// The general YAML reader alone, which `ContentNode::Parse` leaves what `QuickRead` declines to.
ContentNode ReadYaml(std::string_view text, const std::string& file);

}  // namespace kelto
