#pragma once

#include <QFile>
#include <QString>

#include <zip.h>

#include <vector>

class QIODevice;

// The archive file as libzip sees it: the old archive read and the new one written through
// large buffers, the new one into a device the caller gives (a temporary file that replaces
// the old one when complete). libzip's own file source reads and writes 4 KB at a time, which
// makes re-packing a large archive slower than the zip tool.
class zipfilesource
{
public:
    explicit zipfilesource(const QString &archivepath);
    ~zipfilesource();
    zipfilesource(const zipfilesource &) = delete;
    zipfilesource &operator=(const zipfilesource &) = delete;

    // Opens the old archive when there is one; false with the reason when it cannot be read.
    bool openold(QString *reason);
    // The old archive's descriptor, -1 when there is none.
    int olddescriptor() const { return m_old.isOpen() ? m_old.handle() : -1; }
    // The libzip source over this object; libzip owns it, this object must outlive it.
    zip_source_t *create(zip_error_t *error);
    // Where the new archive goes while libzip writes it.
    void setoutput(QIODevice *output) { m_output = output; }
    // Why writing failed, when it was the output device.
    QString writeerror() const { return m_writeerror; }

private:
    static zip_int64_t callback(void *self, void *data, zip_uint64_t length, zip_source_cmd_t cmd);
    zip_int64_t handle(void *data, zip_uint64_t length, zip_source_cmd_t cmd);
    zip_int64_t read(void *data, zip_uint64_t length);
    zip_int64_t write(const void *data, zip_uint64_t length);
    bool flush();
    zip_int64_t fail(int code, int system = 0);

    QFile m_old;
    zip_uint64_t m_size = 0;
    zip_uint64_t m_position = 0;
    std::vector<char> m_window; // bytes of the old archive from m_windowstart on
    zip_uint64_t m_windowstart = 0;
    zip_uint64_t m_windowused = 0;

    QIODevice *m_output = nullptr;
    std::vector<char> m_buffer; // bytes of the output from m_bufferstart on
    zip_uint64_t m_buffered = 0;
    zip_uint64_t m_bufferstart = 0;
    zip_uint64_t m_outputlength = 0;
    QString m_writeerror;

    zip_error_t m_error;
};
