// The workspace's icon set: named line drawings on a 24 × 24 grid.
export { ICON_NAMES, ICONS, iconMask, iconPath, isIconName } from './icons';
export type { IconName } from './icons';
