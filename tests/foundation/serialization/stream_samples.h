#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The streams of data/object-streams.tsv (name, description, stored text), written by another
// program from the values their descriptions give.
namespace StreamSamples {

struct Sample {
    std::string description;
    std::string text;
    std::vector<std::uint8_t> bytes;
};

const std::map<std::string, Sample>& All();

}  // namespace StreamSamples
