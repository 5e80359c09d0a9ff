#pragma once
// The drive and folder lists of the file tools start where the website
// manager stands.

class WebsiteFolders;

namespace platform {
class DirListBox;
class DriveListBox;
} // namespace platform

namespace tools {

// Puts `drive` and `dir` on the website manager's drive and folder, the site
// folder standing in for either when the manager has none.
void followManagerFolders(const WebsiteFolders& site, platform::DriveListBox& drive, platform::DirListBox& dir);

} // namespace tools
