#pragma once
// The website manager as the tools see it: its folder (where every file
// picker starts), the drive and folder its lists stand on, the file selected
// in its file list, and a fresh look at its files.
#include "seams/SingleInstance.h"

#include <QString>
#include <optional>

class WebsiteFolders : public SingleInstance<WebsiteFolders> {
public:
    virtual QString managerFolder() const = 0;
    // "" when unset.
    virtual QString managerDrive() const = 0;
    virtual QString managerListFolder() const = 0;
    // nullopt when there is no file list.
    virtual std::optional<QString> managerSelectedFile() const = 0;
    virtual void refreshManagerFiles() = 0;

protected:
    WebsiteFolders() = default;
    virtual ~WebsiteFolders() = default;
};
