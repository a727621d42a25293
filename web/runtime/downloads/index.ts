// Offering a file for download: the desktop host saves it and says when it is complete; a browser gets a link.

export { browserDownloads, offerDownload, RELEASE_AFTER_MS } from './download';
export type { DownloadEnvironment } from './download';
export type { HostSavedFile } from './host-download';
