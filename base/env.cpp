#include "base/env.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace vorn {

std::optional<std::string> env_value(const char* name) {
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name).toStdString();
}

} // namespace vorn
