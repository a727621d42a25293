// Keyboard: the combination notation and its caps, the key-binding service pages and components use, the
// context-menu keys, and the workspace's own shortcut table with its dispatcher.

export {
  comboOfPress,
  comboParts,
  documentIsApple,
  isApplePlatform,
  keyCapsFor,
  keyText,
  normaliseCombo,
} from './combo';
export type { KeyPress, PlatformHints } from './combo';
export { focusedElement, isTyping } from './typing';
export { contextMenuPoint, isContextMenuKey, startContextMenuKey } from './context-menu-key';
export {
  bindKey,
  bindKeysIn,
  comboOf,
  coverKeys,
  keyBindings,
  KeyBindings,
  keyCaps,
  scopedKeys,
  SEQUENCE_MS,
  startKeys,
} from './bindings';
export type { BindingOptions, KeyEnvironment, KeyHandler, KeyMap, ScopedKeys } from './bindings';
export { WORKSPACE_SHORTCUTS } from './shortcuts';
export type { Shortcut, ShortcutGroup, ShortcutId } from './shortcuts';
export { WorkspaceKeys } from './dispatcher';
export type {
  DispatcherPorts,
  ShortcutAction,
  ShortcutActions,
  ShortcutResolver,
} from './dispatcher';
