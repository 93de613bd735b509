/*
 * Reads the tab-separated stream table into a map keyed by name, decoding each row's text to
 * bytes, and hands out that one map.
 */
#include "stream_samples.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/base64.h"

namespace StreamSamples {

const std::map<std::string, Sample>& All() {
    // Filled on the first call; if the read throws, the next call tries again.
    static const std::map<std::string, Sample> samples = [] {
        std::map<std::string, Sample> read;
        std::ifstream file(std::string(SERIALIZATION_TEST_DATA) + "/object-streams.tsv");
        if (!file) throw std::runtime_error("object-streams.tsv is missing");
        std::string line;
        std::getline(file, line);  // heading
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string name;
            Sample sample;
            std::getline(fields, name, '\t');
            std::getline(fields, sample.description, '\t');
            std::getline(fields, sample.text, '\t');
            sample.bytes = Engine::Base64::Decode(sample.text).value();
            // A repeated name keeps its first row.
            read.emplace(name, std::move(sample));
        }
        return read;
    }();
    return samples;
}

}  // namespace StreamSamples
