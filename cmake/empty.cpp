// Placeholder for a folder that has no sources yet.
namespace lorvane_empty_folder {}
