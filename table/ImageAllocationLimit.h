#pragma once

#include <QImageReader>

// How much memory, in megabytes, a decoded picture may take. Qt's limit is
// one for the whole program; this sets it only while one picture is read.
class CImageAllocationLimit {
public:
    explicit CImageAllocationLimit(int mb) : m_previous(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(mb);
    }
    ~CImageAllocationLimit() { QImageReader::setAllocationLimit(m_previous); }
    CImageAllocationLimit(const CImageAllocationLimit&) = delete;
    CImageAllocationLimit& operator=(const CImageAllocationLimit&) = delete;

private:
    int m_previous;
};
