import { mount } from 'svelte';
import { overlayEnvironment } from '../environment';
import { BannerStore, type BannerRequest } from './banners.svelte';

// The document's banners. Their host is loaded when the first banner is pushed and lives in a `div` of its own
// (id `banners`) at the end of the body, outside the workspace.

let mounting: Promise<boolean> | null = null;

/** Loads the banner host once and mounts it; resolves to whether it is there. */
export function mountBanners(): Promise<boolean> {
  mounting ??= import('./BannerHost.svelte').then(
    ({ default: BannerHost }) => {
      const target = document.createElement('div');
      target.id = 'banners';
      document.body.append(target);
      mount(BannerHost, { target, props: { store: banners } });
      return true;
    },
    () => {
      // The banners cannot show: leave them closed and let the workspace know its code is out of date.
      mounting = null;
      overlayEnvironment().chunkFailed();
      banners.reset();
      return false;
    },
  );
  return mounting;
}

export const banners = new BannerStore(undefined, () => void mountBanners());

export const pushBanner = (request: BannerRequest): number =>
  banners.push(request, overlayEnvironment().state());
export const dismissBanner = (id: number): void => banners.dismiss(id);
export const pauseBanner = (id: number): void => banners.pause(id);
export const resumeBanner = (id: number): void => banners.resume(id);
