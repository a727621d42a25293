// A page that mounts the workspace shell over a vault kept in local storage, for end-to-end tests in Chromium
// until the vault root mounts it. Not part of the application.
import '../../../records/zod';
import '../../../assets/styles/global.css';
import { mount } from 'svelte';
import { defineWorkspaceFeatures, setOps } from '../../../records/index';
import { freshVaultDocument, type VaultDocument } from '../../../vault/index';
import ShellProbe from './ShellProbe.svelte';

const STORAGE_KEY = 'shell-probe-vault';

function storedVault(): VaultDocument {
  const text = localStorage.getItem(STORAGE_KEY);
  return text ? (JSON.parse(text) as VaultDocument) : freshVaultDocument();
}

defineWorkspaceFeatures();
setOps(() => import('../../../records/ops/index'));

const target = document.getElementById('app');
if (!target) throw new Error('The probe page has no #app element.');
mount(ShellProbe, {
  target,
  props: {
    vault: storedVault(),
    save: async (document: VaultDocument) => {
      localStorage.setItem(STORAGE_KEY, JSON.stringify(document));
    },
  },
});
document.documentElement.dataset.probe = 'ready';
