// The entry of the reminder probe page (end-to-end tests only).
import '../../records/zod';
import '../../assets/styles/global.css';
import { mount } from 'svelte';
import ReminderProbe from './ReminderProbe.svelte';

const target = document.getElementById('app');
if (target) mount(ReminderProbe, { target });
