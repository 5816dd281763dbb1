// The owned byte buffer of one archive file.
#include "app/DataBuffer.h"

DataBuffer::DataBuffer(FileData&& file) {
    if (file.data && file.size > 0) {
        size_ = static_cast<std::uint32_t>(file.size);
        data_ = file.data.release();
        owns_ = true;
    }
    file.data.reset();
    file.size = 0;
}

DataBuffer::~DataBuffer() {
    if (owns_) delete[] data_;
}
