// An interface picture source of sized pictures without textures, recording every request as
// one line: kind, frame range, compressed flag, file and size.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/DataBuffer.h"
#include "gfx/IcelData.h"
#include "support/SizedPicture.h"
#include "world/assets/InterfacePictureSource.h"

namespace testsupport {

// Answers picture requests with untextured pictures and empty tables, and writes a line to the
// caller's log for each, so a test can compare which files were asked for and in what order. The
// log is written before the answer is built. It is held by reference and must outlive the source;
// several sources may share one log to get a common order.
class RecordingSource : public InterfacePictureSource {
  public:
    explicit RecordingSource(std::vector<std::string>& log) : log_(log) {}
    // The file size of CEL pictures asked for without a size: 64 x 64 unless given here.
    std::map<std::string, std::pair<int, int>> fileSizes;

    std::unique_ptr<Image> icelImage(int frame, bool compressed, const std::string& file, int w,
                                     int h) override {
        log_.push_back(line("icel", frame, compressed, file, w, h));
        std::pair<int, int> size{w ? w : 64, h ? h : 64};
        // A missing side becomes 64 by itself: 32 x 0 gives 32 x 64.
        const auto own = fileSizes.find(file);
        // The file's own size counts when both sides are 0; the log line still shows 0x0, as
        // asked.
        if (!w && !h && own != fileSizes.end()) size = own->second;
        return sizedPicture(size.first, size.second);
    }
    std::unique_ptr<Image> acelImage(int frame, bool compressed, const std::string& file, int w,
                                     int h) override {
        log_.push_back(line("acel", frame, compressed, file, w, h));
        return sizedPicture(w, h);
    }
    std::unique_ptr<Image> pngImage(bool compressed, const std::string& file) override {
        // PNG requests carry no frame or size, so the line holds zeros: "png 0 u name 0x0".
        log_.push_back(line("png", 0, compressed, file, 0, 0));
        return sizedPicture(256, 256);
    }
    std::unique_ptr<ImageSheet> icelSheet(int first, int end, int w, int h, const std::string& file,
                                          bool compressed) override {
        // The kind carries the first frame and the frame field the end: frames 2 up to 6 log
        // "sheet 2 6 ...".
        log_.push_back(line("sheet " + std::to_string(first), end, compressed, file, w, h));
        // The end is exclusive, so 2 to 6 gives 4 frames. Neither w nor h may be 0, because
        // sizedSheet divides 1024 by them.
        return sizedSheet(w, h, end - first);
    }
    std::unique_ptr<DataBuffer> colourTable(const std::string& file) override {
        log_.push_back("trn " + file);
        return std::make_unique<DataBuffer>();
    }
    std::unique_ptr<IcelData> celFile(const std::string& file) override {
        log_.push_back("cel " + file);
        return std::make_unique<IcelData>();
    }

  private:
    static std::string line(const std::string& kind, int frame, bool compressed,
                            const std::string& file, int w, int h) {
        return kind + " " + std::to_string(frame) + (compressed ? " c " : " u ") + file + " " +
               std::to_string(w) + "x" + std::to_string(h);
    }
    std::vector<std::string>& log_;
};

}  // namespace testsupport
